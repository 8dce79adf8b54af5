// Answer conversion: turns the typed answer line into the one value a
// question expects, a single-precision number or a text, and says where in
// the line that value ends. Whether anything may follow it is the question's
// business (AskInput), not this one's.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tfion {

// The two messages a number conversion can fail with.
inline constexpr std::string_view kOverflowMessage = "Overflow";
inline constexpr std::string_view kTypeMismatchMessage = "Type mismatch";

struct NumberScan {
  float value = 0;
  std::size_t end = 0;       // position just after the last character taken
  std::string_view failure;  // empty, or kOverflowMessage / kTypeMismatchMessage
};

struct TextScan {
  std::string text;
  std::size_t end = 0;  // just after the closing quote, or at the comma / line end
};

// The number at the start of the line (after blanks): decimal with blanks
// ignored inside, sign, point, D/E exponent and a type mark, or &H / &O / &
// whole numbers; never reads beyond the line.
NumberScan ScanNumber(std::string_view line);

// The text at the start of the line: quoted up to the next quote, or
// unquoted up to the first comma with trailing blanks removed. Never fails.
TextScan ScanText(std::string_view line);

// Space, tab and LF: the blanks that may stand around an answer's value.
bool IsAnswerBlank(char ch);

}  // namespace tfion
