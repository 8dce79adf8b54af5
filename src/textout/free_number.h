// Free-format number text: a single written with a sign position and at most
// 7 significant digits, in plain decimal or exponent form.
#pragma once

#include <string>

namespace tfion {

// The text of a number item without the blank that follows it.
std::string FormatFreeNumber(float value);

}  // namespace tfion
