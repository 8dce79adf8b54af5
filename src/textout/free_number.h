// Free-format number text: a single written with a sign position and at most
// 7 significant digits, in plain decimal or exponent form. Every number item
// that is not written through a format gets its text here.
#pragma once

#include <cstddef>
#include <string>

namespace tfion {

// The longest text FormatFreeNumber gives ("-1.234568E+07" has 13).
inline constexpr std::size_t kFreeNumberMaxLength = 13;

// The text of a number item without the blank that follows it.
std::string FormatFreeNumber(float value);
// The same text written to out (room for kFreeNumberMaxLength characters);
// returns its length. For callers that must not allocate.
std::size_t WriteFreeNumber(float value, char* out);

}  // namespace tfion
