// Three ranges: below eta = -2 the series in e^eta of the squared series of
// F_-1/2 integrated term by term; from -2 to 45 Gauss-Legendre panels over
// F_-1/2^2, which is analytic within pi of the real axis, so that 16 nodes a
// panel of width 2 leave 1e-25; from 45 on K(45) plus the integral of the
// squared Sommerfeld expansion of F_-1/2 (its remainder e^-45 is below 1e-19).
#include "cell/exchange_integral.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cell/degenerate_series.h"
#include "cell/fermi_dirac.h"

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kSeriesEnd = -2.0L;
constexpr long double kExpansionStart = kDegenerateFrom;
constexpr int kNodes = 16;

// K = pi sum over m >= 2 of c_m e^(m eta), with
// c_m = ((-1)^m / m) sum over j from 1 to m - 1 of (j (m - j))^(-1/2).
long double Series(long double eta) {
  const long double x = std::exp(eta);
  long double power = x * x, sum = 0.0L;
  for (int m = 2; m < 200 && power > 1e-22L * sum; ++m) {
    long double inner = 0.0L;
    for (int j = 1; j < m; ++j) inner += 1.0L / std::sqrt(static_cast<long double>(j * (m - j)));
    const long double c = inner / static_cast<long double>(m);
    sum += (m % 2 == 0 ? c : -c) * power;
    power *= x;
  }
  return kPi * sum;
}

// The 16-point Gauss-Legendre rule on [-1, 1]: the positive nodes and
// their weights (the rule is symmetric), from mpmath at 30 digits.
constexpr long double kRule[kNodes / 2][2] = {
    {0.9894009349916499325961542L, 0.02715245941175409485178057L},
    {0.9445750230732325760779884L, 0.06225352393864789286284384L},
    {0.8656312023878317438804679L, 0.09515851168249278480992511L},
    {0.7554044083550030338951012L, 0.1246289712555338720524763L},
    {0.6178762444026437484466718L, 0.1495959888165767320815017L},
    {0.4580167776572273863424194L, 0.1691565193950025381893121L},
    {0.2816035507792589132304605L, 0.1826034150449235888667637L},
    {0.09501250983763744018531934L, 0.1894506104550684962853967L},
};

long double Squared(long double eta) {
  const long double m = FermiDiracHalves(eta).minusHalf;
  return m * m;
}

// The integral of F_-1/2^2 from a to b > a, in panels of width 2 at most.
long double Panels(long double a, long double b) {
  const int panels = std::max(1, static_cast<int>(std::ceil(static_cast<double>((b - a) / 2.0L))));
  const long double width = (b - a) / static_cast<long double>(panels);
  long double sum = 0.0L;
  for (int p = 0; p < panels; ++p) {
    const long double centre = a + (static_cast<long double>(p) + 0.5L) * width;
    long double panel = 0.0L;
    for (const auto& [node, weight] : kRule) {
      const long double offset = 0.5L * width * node;
      panel += weight * (Squared(centre - offset) + Squared(centre + offset));
    }
    sum += 0.5L * width * panel;
  }
  return sum;
}

}  // namespace

long double ExchangeIntegral(long double eta) {
  if (std::isnan(eta) || eta > kExpansionStart)
    return std::numeric_limits<long double>::quiet_NaN();
  if (eta <= kSeriesEnd) return Series(eta);
  // From the nearer of the two ends whose K is known.
  if (eta - kSeriesEnd < kExpansionStart - eta) return Series(kSeriesEnd) + Panels(kSeriesEnd, eta);
  return kExchangeAt45 - Panels(eta, kExpansionStart);
}

long double ThermalExchangeIntegral(long double w, long double temperature) {
  if (temperature == 0.0L) return 2.0L * w * w;
  const long double eta = w / temperature;
  if (!(eta > kExpansionStart)) return temperature * temperature * ExchangeIntegral(eta);
  const long double t2 = temperature * temperature;
  // 4 b_1 = -pi^2 / 3.
  return 2.0L * w * w - (kPi * kPi / 3.0L) * t2 * std::log(eta) +
         t2 * ExchangeRest(MakeDegenerateSeries(), eta);
}

}  // namespace tfion
