// Z and N as typed: a decimal number (a sign, digits, a point, an exponent)
// read into the extended format, or a word for infinity or NaN, which the
// ion checks then refuse as not finite.
#pragma once

#include <string>
#include <string_view>

namespace tfion {

// The blanks a number may have around it, in a batch line as on the command
// line: space, tab, CR, FF and VT (not the line feed, which ends a line).
bool IsBlank(char c);

// `text` without the blanks at either end.
std::string_view TrimBlanks(std::string_view text);

// The number in text, or false when text is not a decimal number. Words for
// infinity and NaN are numbers here (they are refused as not finite).
bool ParseDecimal(const std::string& text, long double* value);

// For a positive decimal number that ParseDecimal reads as 0 (it lies below
// the extended range), the one-line reason "Z is too small: ...", naming
// the number `name`; otherwise "". Such a number is not 0, so the ion
// checks' "must be greater than 0" would not fit it.
std::string UnderflowReason(std::string_view name, const std::string& text);

}  // namespace tfion
