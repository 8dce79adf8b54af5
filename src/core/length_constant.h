// The Thomas-Fermi length unit in extended precision: b = this / Z^(1/3)
// bohr, the scale of x = r / b for the free ion and for the cell alike.
#pragma once

#include <cmath>

namespace tfion {

// (1/2)(3 pi / 4)^(2/3) = 0.8853413770...
inline long double LengthConstant() {
  constexpr long double kPi = 3.141592653589793238462643383279502884L;
  const long double base = 0.75L * kPi;
  return 0.5L * std::cbrt(base * base);
}

}  // namespace tfion
