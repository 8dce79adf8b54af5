// Cubic interpolation through the four table points around ln x0.
#include "cell/cell_guess.h"

#include <algorithm>
#include <cmath>

#include "cell/cell_units.h"
#include "cell/fermi_dirac.h"
#include "cell/more_fit.h"

namespace tfion {

long double ColdTheta(long double x0) {
  const long double position = (std::log(x0) - kColdGuessFirst) / kColdGuessStep;
  const long double* table = kColdGuessTable;
  const int last = kColdGuessCount - 1;
  if (position <= 0.0L) return table[0] + (table[1] - table[0]) * position;
  if (position >= last) return table[last] + (table[last] - table[last - 1]) * (position - last);
  const int i = std::clamp(static_cast<int>(position) - 1, 0, last - 3);
  const long double s = position - i;  // in [0, 3]: between the points i .. i + 3
  const long double p0 = table[i], p1 = table[i + 1], p2 = table[i + 2], p3 = table[i + 3];
  return p0 * (s - 1) * (s - 2) * (s - 3) / -6.0L + p1 * s * (s - 2) * (s - 3) / 2.0L +
         p2 * s * (s - 1) * (s - 3) / -2.0L + p3 * s * (s - 1) * (s - 2) / 6.0L;
}

long double FirstTheta(long double z, long double x0, long double radius, long double temperature,
                       long double tau) {
  const long double cold = ColdTheta(x0);
  if (!(tau > 0.0L)) return cold;
  // mu / T of the cold cell: where it is large the edge is degenerate and the
  // cold cell is near; elsewhere More's fit of Z* gives the edge's density,
  // Z* = (Z / 2) x0^3 tau^(3/2) F_1/2(theta).
  const long double degenerate = std::exp(cold) / tau;
  if (degenerate > 10.0L) return degenerate;
  const long double density = DensityFromCellRadius(radius, 1.0L);
  const long double fraction = MoreIonization(z, density, 1.0L, temperature * kHartreeEv) / z;
  return InverseFermiDiracHalf(2.0L * fraction / (x0 * x0 * x0 * tau * std::sqrt(tau)));
}

}  // namespace tfion
