// Numbers of the solver's output as text: a given count of significant
// digits in the C locale's form, whatever the user's locale says.
#pragma once

#include <string>

namespace tfion {

// value with `digits` significant digits (1 to 21), like printf's %.*Lg.
// keepZeros keeps trailing zeros, so the digits shown are the digits meant
// ("20.00000000000000" rather than "20"); an exact zero is "0". Infinity
// and NaN give "inf", "-inf" and "nan".
std::string SignificantText(long double value, int digits, bool keepZeros);

}  // namespace tfion
