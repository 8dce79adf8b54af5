// Writing gathered bytes to a file descriptor.
#include "platform/fd_sink.h"

#include "platform/yielding_write.h"

namespace tfion {

void FdSink::Write(std::string_view bytes) {
  pending_.append(bytes);
  if (pending_.size() >= 4096) Flush();
}

void FdSink::Flush() {
  if (pending_.empty()) return;
  std::size_t written = 0;
  if (YieldingWrite(fd_, pending_, written) != 0 || written < pending_.size()) lost_ = true;
  pending_.clear();
}

}  // namespace tfion
