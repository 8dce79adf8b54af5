// The large-x series of the neutral atom by recurrence, and its value and
// tail integrals term by term: each term is a power of x.
#include "precise/neutral_series.h"

#include <cmath>

#include "precise/series_power.h"

namespace tfion {

// Writes the neutral solution at large x as phi = (144 / x^3) times a sum of w_k xi^k with xi =
// x^(-lambda), and its slope and outer integrals likewise. BuildNeutralSeries must run first;
// NeutralPoint and NeutralTruncation then sum the stored coefficients at a given x.
void BuildNeutralSeries(int terms, NeutralSeries* out) {
  // The positive root of (3 + lambda)(4 + lambda) = 18, about 0.772.
  const long double lambda = (std::sqrt(73.0L) - 7.0L) / 2.0L;
  out->lambda = lambda;
  out->terms = terms;
  out->w[0] = 1.0L;
  out->power[0] = 1.0L;
  if (terms >= 1) {
    // At k = 1 the divisor below vanishes, so the equation leaves w_1 free; -1 fixes the F = 1
    // solution.
    out->w[1] = -1.0L;
    out->power[1] = -1.5L;
  }
  for (int k = 2; k <= terms; ++k) {
    // (w^(3/2))_k = 1.5 w_k + rest, rest from the coefficients before w_k.
    out->w[k] = 0.0L;
    const long double rest = PowerCoefficient(out->w, out->power, k, 1.5L);
    const long double kl = static_cast<long double>(k) * lambda;
    // Matching powers in phi'' = phi^(3/2) / sqrt(x) gives (3 + kl)(4 + kl) w_k = 12 (rest + 1.5
    // w_k); from k = 2 on the divisor is positive and grows.
    out->w[k] = 12.0L * rest / ((3.0L + kl) * (4.0L + kl) - 18.0L);
    out->power[k] = rest + 1.5L * out->w[k];
  }
}

InwardPoint NeutralPoint(const NeutralSeries& series, long double x) {
  const long double lambda = series.lambda;
  const long double xi = std::pow(x, -lambda);
  long double phi = 0.0L, slope = 0.0L, count = 0.0L, radius = 0.0L, area = 0.0L;
  // Horner's rule from the highest term; the divisors come from integrating each power from x to
  // infinity.
  for (int k = series.terms; k >= 0; --k) {
    const long double kl = static_cast<long double>(k) * lambda;
    phi = phi * xi + series.w[k];
    slope = slope * xi - (3.0L + kl) * series.w[k];
    count = count * xi + series.power[k] / (3.0L + kl);
    radius = radius * xi + series.power[k] / (2.0L + kl);
    area = area * xi + series.w[k] / (2.0L + kl);
  }
  const long double x2 = x * x;
  const long double x3 = x2 * x;
  // s stays 0, which does no harm because the neutral atom has a = 0.
  InwardPoint point;
  point.t = std::sqrt(x);
  point.psi = 144.0L * phi / x3;
  point.slope = 144.0L * slope / (x3 * x);
  point.count = 1728.0L * count / x3;
  point.radius = 1728.0L * radius / x2;
  point.area = 144.0L * area / x2;
  return point;
}

long double NeutralTruncation(const NeutralSeries& series, long double x) {
  const long double xi = std::pow(x, -series.lambda);
  long double phi = 0.0L;
  for (int k = series.terms; k >= 0; --k) phi = phi * xi + series.w[k];
  // The last two kept terms stand for the tail, so terms must be at least 1; the factor 144 / x^3
  // cancels in the ratio. At x = 20, xi is about 0.099 and xi^40 near 1e-40.
  const int last = series.terms;
  const double dxi = static_cast<double>(xi);
  const double tail = static_cast<double>(std::fabs(series.w[last])) * std::pow(dxi, last) +
                      static_cast<double>(std::fabs(series.w[last - 1])) * std::pow(dxi, last - 1);
  return static_cast<long double>(tail) / std::fabs(phi);
}

}  // namespace tfion
