// The console channel: the screen at the cursor, or standard output when it
// is redirected (bytes with CR LF line ends, no wrapping, the column counted
// since the last line end). Its width is the screen's column count either
// way, so the width test and the zones count the same on both.
#pragma once

#include "platform/byte_sink.h"
#include "platform/screen.h"
#include "textout/output_channel.h"

namespace tfion {

class ConsoleChannel : public OutputChannel {
 public:
  // redirected is standard output when it is not the screen, else null.
  ConsoleChannel(Screen& screen, ByteSink* redirected) : screen_(screen), redirected_(redirected) {}
  // On the screen the cursor's column, which is Width() while the cursor
  // waits after a character in the last column.
  int Column() const override;
  int Width() const override { return screen_.Columns(); }
  void PutChar(std::uint8_t ch) override;
  // Redirected: one write of the whole text.
  void PutText(std::string_view text) override;
  void LineEnd() override;
  bool Redirected() const { return redirected_ != nullptr; }

 private:
  Screen& screen_;
  ByteSink* redirected_;
  int redirectedColumn_ = 0;
};

}  // namespace tfion
