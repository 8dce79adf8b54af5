// Standard output when it is redirected: bytes gathered and written to the
// file descriptor in blocks, and at every Flush.
#pragma once

#include <string>

#include "platform/byte_sink.h"

namespace tfion {

class FdSink : public ByteSink {
 public:
  explicit FdSink(int fd) : fd_(fd) {}
  ~FdSink() override { Flush(); }
  FdSink(const FdSink&) = delete;
  FdSink& operator=(const FdSink&) = delete;
  void Write(std::string_view bytes) override;
  // Writes what is gathered; a refused write is dropped, as the console
  // ignores a full disk behind a redirected standard output. After an
  // ending signal a pipe gets only what it takes without waiting.
  void Flush();
  // True once a write was refused, so that a command's output that never
  // arrived is not reported as success.
  bool Lost() const { return lost_; }

 private:
  int fd_;
  std::string pending_;
  bool lost_ = false;
};

}  // namespace tfion
