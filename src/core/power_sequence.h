// The x87 instruction sequence of the power operator for a positive base,
// inline and without failure tests: the checked power operator tests around
// it, and the fast loops of the integration and the analysis call it
// directly and read the floating-point flags instead.
#pragma once

#include <cmath>

#include "platform/x87.h"

namespace tfion {

// 2^v for |v| < 32767.5: v split into a whole part and a fraction of at most
// 1/2, 2^|f| from f2xm1, inverted for a negative fraction, scaled by the
// whole part.
inline long double TwoToThe(long double v) {
  const long double n = x87::Rndint(v);
  const long double f = v - n;
  long double r = x87::F2xm1(std::fabs(f)) + 1;
  if (f < 0) r = 1 / r;
  return x87::Scale(r, n);
}

// a^b = 2^(b*log2 a) for a > 0 and |b*log2 a| < 32767.5, with b*log2 a
// formed in one fyl2x.
inline long double PowerSequence(long double a, long double b) { return TwoToThe(x87::Yl2x(b, a)); }

}  // namespace tfion
