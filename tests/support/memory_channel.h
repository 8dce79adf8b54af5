// An output channel in memory with the results file's rules: no line width,
// CR LF line ends, the column counted from the last line end.
#pragma once

#include <cstdint>
#include <string>

#include "textout/output_channel.h"

namespace tfion::testing {

class MemoryChannel : public OutputChannel {
 public:
  int Column() const override { return column_; }
  int Width() const override { return 0; }
  void PutChar(std::uint8_t ch) override {
    bytes.push_back(static_cast<char>(ch));
    ++column_;
  }
  void LineEnd() override {
    bytes += "\r\n";
    column_ = 0;
  }
  std::string bytes;

 private:
  int column_ = 0;
};

}  // namespace tfion::testing
