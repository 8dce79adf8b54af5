// The console channel's writes: to the screen model, where the wrap after the
// last column waits for the next character, or to a redirected standard
// output, where lines are never broken.
#include "textout/console_channel.h"

namespace tfion {

int ConsoleChannel::Column() const {
  return out_.Redirected() ? redirectedColumn_ : out_.screen().CursorColumn();
}

void ConsoleChannel::PutChar(std::uint8_t ch) {
  out_.Put(ch);
  if (out_.Redirected()) ++redirectedColumn_;
}

void ConsoleChannel::PutText(std::string_view text) {
  out_.Put(text);
  if (out_.Redirected()) redirectedColumn_ += static_cast<int>(text.size());
}

void ConsoleChannel::LineEnd() {
  out_.LineEnd();
  redirectedColumn_ = 0;
}

}  // namespace tfion
