// The writes of standard output, to its bytes or to the screen.
#include "textout/standard_output.h"

namespace tfion {

void StandardOutput::Put(std::uint8_t ch, ScrollScope scope) {
  if (bytes_ != nullptr) {
    const char byte = static_cast<char>(ch);
    bytes_->Write(std::string_view(&byte, 1));
    return;
  }
  screen_.Put(ch, scope);
}

void StandardOutput::Put(std::string_view text, ScrollScope scope) {
  if (bytes_ != nullptr) {
    bytes_->Write(text);
    return;
  }
  for (char ch : text) screen_.Put(static_cast<std::uint8_t>(ch), scope);
}

void StandardOutput::LineEnd(ScrollScope scope) {
  if (bytes_ != nullptr) {
    bytes_->Write("\r\n");
    return;
  }
  screen_.LineEnd(scope);
}

}  // namespace tfion
