// Clipping echoed input.
#include "core/echoed_input.h"

namespace tfion {

std::string EchoedInput(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  return std::string(text.substr(0, limit)) + "...";
}

}  // namespace tfion
