// The console channel's writes to the screen model or to standard output.
#include "textout/console_channel.h"

#include <string>

namespace tfion {

int ConsoleChannel::Column() const {
  return redirected_ != nullptr ? redirectedColumn_ : screen_.CursorColumn();
}

void ConsoleChannel::PutChar(std::uint8_t ch) {
  if (redirected_ != nullptr) {
    redirected_->Write(std::string(1, static_cast<char>(ch)));
    ++redirectedColumn_;
    return;
  }
  screen_.Put(ch);
}

void ConsoleChannel::LineEnd() {
  if (redirected_ != nullptr) {
    redirected_->Write("\r\n");
    redirectedColumn_ = 0;
    return;
  }
  screen_.LineEnd();
}

}  // namespace tfion
