// The series D = 1 - 3u/8 + sum_k c_k u^(2k), c_k = 3 B_2k / ((2k + 3) (2k)!),
// has radius 2 pi; at u = 2 its terms fall by (1/pi)^2 each, so 24 terms
// leave less than 1e-25. Above, D = (3/u^3) [pi^4/15 - sum_m e^(-mu)
// (u^3/m + 3u^2/m^2 + 6u/m^3 + 6/m^4)], whose terms fall by e^(-u) each.
#include "eos/debye.h"

#include <cmath>
#include <limits>

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// c_k = 3 B_2k / ((2k + 3) (2k)!), k = 1, 2, ..., from mpmath at 40 digits.
// clang-format off
constexpr long double kSeries[] = {
    5.0e-2L,                          -5.95238095238095238095238e-4L,
    1.10229276895943562610229e-5L,    -2.25468975468975468975469e-7L,
    4.81771315104648437981771e-9L,    -1.05683802773749863696954e-10L,
    2.36162409365023744108711e-12L,   -5.35212678366723610552136e-14L,
    1.22658029375397779487656e-15L,   -2.83678525898877635614111e-17L,
    6.61080339403227541824318e-19L,   -1.55049607620139148230085e-20L,
    3.65659348927186290175162e-22L,   -8.66469428422988404877672e-24L,
    2.06177495667062096391905e-25L,   -4.92410628760474495308333e-27L,
    1.17986957482286343394562e-28L,   -2.83538072358870013706291e-30L,
    6.8317567734841790283165e-32L,    -1.65001563886090460550672e-33L,
    3.99378117498808953643994e-35L,   -9.68588224128695911730306e-37L,
    2.35332130129848259116088e-38L,   -5.72726651332158296192213e-40L,
};
// clang-format on

DebyeValues NotANumber() {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  return {nan, nan, nan};
}

}  // namespace

DebyeValues DebyeBySeries(long double u) {
  if (!(u >= 0.0L)) return NotANumber();
  const long double u2 = u * u;
  // Summed from the smallest term up; the derivative term by term.
  long double rest = 0.0L;
  long double restSlope = 0.0L;
  const int terms = static_cast<int>(sizeof(kSeries) / sizeof(kSeries[0]));
  for (int k = terms; k >= 1; --k) {
    rest = rest * u2 + kSeries[k - 1];
    restSlope = restSlope * u2 + static_cast<long double>(2 * k) * kSeries[k - 1];
  }
  rest *= u2;
  restSlope *= u;
  DebyeValues d;
  d.rest = rest;
  d.value = 1.0L - 0.375L * u + rest;
  d.derivative = -0.375L + restSlope;
  return d;
}

DebyeValues DebyeByExponentials(long double u) {
  if (!(u > 0.0L)) return u == 0.0L ? DebyeBySeries(u) : NotANumber();
  const long double u2 = u * u;
  const long double u3 = u2 * u;
  const long double decay = std::exp(-u);
  long double sum = 0.0L;
  long double power = decay;  // e^(-m u)
  for (int m = 1; m < 200 && power > 0.0L; ++m) {
    const long double r = 1.0L / static_cast<long double>(m);
    const long double term = power * r * (u3 + r * (3.0L * u2 + r * (6.0L * u + r * 6.0L)));
    sum += term;
    if (term < sum * 1e-22L) break;
    power *= decay;
  }
  DebyeValues d;
  d.value = 3.0L / u3 * (kPi * kPi * kPi * kPi / 15.0L - sum);
  d.derivative = 3.0L / std::expm1(u) - 3.0L * d.value / u;
  d.rest = d.value - 1.0L + 0.375L * u;
  return d;
}

DebyeValues Debye(long double u) {
  return u <= kDebyeSwitch ? DebyeBySeries(u) : DebyeByExponentials(u);
}

}  // namespace tfion
