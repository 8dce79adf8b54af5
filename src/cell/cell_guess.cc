// Cubic interpolation through the four table points around each argument:
// one way in the cold table, both ways in the warm one.
#include "cell/cell_guess.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cell/cell_units.h"
#include "cell/fermi_dirac.h"
#include "cell/more_fit.h"

namespace tfion {
namespace {

// The weights of the cubic through the points 0, 1, 2, 3 at s.
void CubicWeights(long double s, long double w[4]) {
  w[0] = (s - 1) * (s - 2) * (s - 3) / -6.0L;
  w[1] = s * (s - 2) * (s - 3) / 2.0L;
  w[2] = s * (s - 1) * (s - 3) / -2.0L;
  w[3] = s * (s - 1) * (s - 2) / 6.0L;
}

// The first of the four points around `position` in a table of `count`,
// and the position relative to it.
int Window(long double position, int count, long double* s) {
  const int first = std::clamp(static_cast<int>(std::floor(position)) - 1, 0, count - 4);
  *s = position - static_cast<long double>(first);
  return first;
}

// Z* / Z from the warm table, or NaN outside it.
long double WarmFraction(long double x0, long double tau) {
  const long double column = (std::log(x0) - kWarmGuessFirstX0) / kWarmGuessStep;
  const long double row = (std::log(tau) - kWarmGuessFirstTau) / kWarmGuessStep;
  if (!(column >= 0.0L && column <= kWarmGuessColumns - 1 && row >= 0.0L &&
        row <= kWarmGuessRows - 1)) {
    return std::numeric_limits<long double>::quiet_NaN();
  }
  long double sc, sr, wc[4], wr[4];
  const int c = Window(column, kWarmGuessColumns, &sc);
  const int r = Window(row, kWarmGuessRows, &sr);
  CubicWeights(sc, wc);
  CubicWeights(sr, wr);
  long double sum = 0.0L;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      sum += wr[i] * wc[j] * static_cast<long double>(kWarmGuessTable[r + i][c + j]);
    }
  }
  return std::exp(sum);
}

}  // namespace

long double ColdTheta(long double x0) {
  const long double position = (std::log(x0) - kColdGuessFirst) / kColdGuessStep;
  const long double* table = kColdGuessTable;
  const int last = kColdGuessCount - 1;
  if (position <= 0.0L) return table[0] + (table[1] - table[0]) * position;
  if (position >= last) return table[last] + (table[last] - table[last - 1]) * (position - last);
  long double s, w[4];
  const int i = Window(position, kColdGuessCount, &s);
  CubicWeights(s, w);
  return w[0] * table[i] + w[1] * table[i + 1] + w[2] * table[i + 2] + w[3] * table[i + 3];
}

long double FirstTheta(long double z, long double x0, long double radius, long double temperature,
                       long double tau) {
  if (!(tau > 0.0L)) return ColdTheta(x0);
  // Z* = (Z / 2) x0^3 tau^(3/2) F_1/2(theta).
  long double fraction = WarmFraction(x0, tau);
  if (std::isnan(fraction)) {
    const long double density = DensityFromCellRadius(radius, 1.0L);
    fraction = MoreIonization(z, density, 1.0L, temperature * kHartreeEv) / z;
  }
  return InverseFermiDiracHalf(2.0L * fraction / (x0 * x0 * x0 * tau * std::sqrt(tau)));
}

}  // namespace tfion
