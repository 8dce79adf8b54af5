// The sweep over the range the cell solver covers that its tests share:
// decades of x0 and tau along each bound and across the region between, for
// a light, a middle and the heaviest element.
#pragma once

#include <cmath>

#include "cell/cell_range.h"
#include "core/length_constant.h"

namespace tfion::testing {

// Calls visit(z, x0, tau, radius, temperature) for each state of the sweep
// inside the range, with the radius (bohr) and temperature (hartree) of
// (x0, tau) at that Z.
template <typename Visit>
void ForEachStateOfTheRangeSweep(Visit visit) {
  const long double x0s[] = {1e-140L, 1e-60L, 1e-18L, 1e-9L, 1e-3L, 1.0L,
                             1e3L,    1e6L,   1e8L,   5e8L,  1e12L, 1e16L};
  const long double taus[] = {0.0L, 1e-4000L, 1e-300L, 1e-50L, 1e-20L, 1e-12L, 1e-4L,
                              1.0L, 1e4L,     1e8L,    1e12L,  1e20L,  1e30L,  1e40L};
  for (long double z : {1.0L, 13.0L, 120.0L}) {
    const long double b = LengthConstant() / std::cbrt(z);
    for (long double x0 : x0s) {
      for (long double tau : taus) {
        // The bound x0 tau = 1e24 itself, where a tau would pass it.
        const long double t = x0 * tau > kLargestX0Tau ? kLargestX0Tau / x0 : tau;
        if (InCellRange(x0, t)) visit(z, x0, t, x0 * b, t * z / b);
      }
    }
  }
}

}  // namespace tfion::testing
