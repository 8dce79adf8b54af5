// Numbers of the solver's output as text: a given count of significant
// digits in the C locale's form, whatever the user's locale says.
#pragma once

#include <string>

namespace tfion {

// value with `digits` significant digits (1 to 21), like printf's %.*Lg:
// the exponent form when the decimal exponent is below -4 or not below
// `digits`. keepZeros keeps trailing zeros, so the digits shown are the
// digits meant ("20.00000000000000" rather than "20"), and never leaves a
// point with no digit after it ("20", "2e+01", not "20." or "2.e+01"); an
// exact zero is "0". Infinity and NaN give "inf", "-inf" and "nan".
std::string SignificantText(long double value, int digits, bool keepZeros);

}  // namespace tfion
