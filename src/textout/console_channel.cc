// The console channel's writes: to the screen model, where the wrap after the
// last column waits for the next character, or to a redirected standard
// output, where lines are never broken.
#include "textout/console_channel.h"

namespace tfion {

int ConsoleChannel::Column() const {
  return redirected_ != nullptr ? redirectedColumn_ : screen_.CursorColumn();
}

void ConsoleChannel::PutChar(std::uint8_t ch) {
  if (redirected_ != nullptr) {
    const char byte = static_cast<char>(ch);
    redirected_->Write(std::string_view(&byte, 1));
    ++redirectedColumn_;
    return;
  }
  screen_.Put(ch);
}

void ConsoleChannel::PutText(std::string_view text) {
  if (redirected_ != nullptr) {
    redirected_->Write(text);
    redirectedColumn_ += static_cast<int>(text.size());
    return;
  }
  for (char ch : text) screen_.Put(static_cast<std::uint8_t>(ch));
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
