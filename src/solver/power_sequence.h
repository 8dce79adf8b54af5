// The x87 instruction sequence of the power operator for a positive base, as
// one inline function without failure tests: the checked power operator
// tests its results around it, and the fast loops of the integration and the
// analysis call it directly and test the floating-point flags instead.
#pragma once

#include <cmath>

#include "platform/x87.h"

namespace tfion {

// 2^(b*log2 a) for a > 0 and |b*log2 a| < 32767.5: b*log2 a in one fyl2x,
// split into a whole part and a fraction of at most 1/2, 2^|f| from f2xm1,
// inverted for a negative fraction, scaled by the whole part.
inline long double PowerSequence(long double a, long double b) {
  const long double v = x87::Yl2x(b, a);
  const long double n = x87::Rndint(v);
  const long double f = v - n;
  long double r = x87::F2xm1(std::fabs(f)) + 1;
  if (f < 0) r = 1 / r;
  return x87::Scale(r, n);
}

}  // namespace tfion
