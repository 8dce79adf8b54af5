// The console channel: standard output, the screen at the cursor or the
// redirected bytes (CR LF line ends, no wrapping, the column counted since
// the last line end). Its width is the screen's column count either way, so
// the width test and the zones count the same on both.
#pragma once

#include "textout/output_channel.h"
#include "textout/standard_output.h"

namespace tfion {

class ConsoleChannel : public OutputChannel {
 public:
  explicit ConsoleChannel(StandardOutput& out) : out_(out) {}
  // On the screen the cursor's column, which is Width() while the cursor
  // waits after a character in the last column.
  int Column() const override;
  int Width() const override { return out_.screen().Columns(); }
  void PutChar(std::uint8_t ch) override;
  // Redirected: one write of the whole text.
  void PutText(std::string_view text) override;
  void LineEnd() override;

 private:
  StandardOutput& out_;
  int redirectedColumn_ = 0;
};

}  // namespace tfion
