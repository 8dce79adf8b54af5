// Quoting input for messages.
#include "textout/quoted_input.h"

#include <cstdio>

namespace tfion {

std::string QuoteInput(std::string_view text, std::size_t limit) {
  std::string quoted = "'";
  const std::size_t shown = text.size() > limit ? limit : text.size();
  for (std::size_t k = 0; k < shown; ++k) {
    const auto byte = static_cast<unsigned char>(text[k]);
    if (byte == '\'' || byte == '\\') {
      quoted += '\\';
      quoted += static_cast<char>(byte);
    } else if (byte >= 0x20 && byte < 0x7F) {
      quoted += static_cast<char>(byte);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      quoted += hex;
    }
  }
  quoted += '\'';
  if (shown < text.size()) quoted += "...";
  return quoted;
}

}  // namespace tfion
