// Exact decimals rounded once into the extended format: a number itself, or
// the quotient of two, rounded to nearest (ties to even) from the exact
// value, denormals and the overflow to infinity included. This is how the
// degree of ionisation q = (Z - N) / Z and 1 - q = N / Z are formed from Z
// and N as typed, with no rounding before the division.
#pragma once

#include "precise/decimal_number.h"

namespace tfion {

// a / b rounded once to the nearest extended value; b must be finite and
// nonzero, a finite. 0 when a is 0, with a's sign.
long double RoundedQuotient(const Decimal& a, const Decimal& b);

// The nearest extended value to a (infinite beyond the extended range, of
// its sign; NaN for NaN).
long double ToExtended(const Decimal& a);

}  // namespace tfion
