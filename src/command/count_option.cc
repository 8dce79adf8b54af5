// Whole-number option values, read digit by digit so that no sign, blank,
// exponent or overflow slips through.
#include "command/count_option.h"
#include "textout/quoted_input.h"

namespace tfion {

std::string ParseCount(std::string_view option, std::string_view text, std::uint64_t low,
                       std::uint64_t high, std::uint64_t& value) {
  const std::string refusal = std::string(option) + " wants a whole number from " +
                              std::to_string(low) + " to " + std::to_string(high) + ", not " +
                              QuoteInput(text);
  if (text.empty() || text.size() > 19) return refusal;
  std::uint64_t number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return refusal;
    number = number * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (number < low || number > high) return refusal;
  value = number;
  return "";
}

std::string ReadDigits(std::string_view text, int& digits) {
  std::uint64_t value = 0;
  if (!ParseCount("--digits", text, 1, 21, value).empty()) {
    return "--digits needs a whole number from 1 to 21, not " + QuoteInput(text);
  }
  digits = static_cast<int>(value);
  return "";
}

}  // namespace tfion
