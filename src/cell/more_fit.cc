// The fit as published, term by term, in extended precision.
#include "cell/more_fit.h"

#include <cmath>

namespace tfion {

long double MoreIonization(long double z, long double density, long double molarMass,
                           long double temperatureEv) {
  constexpr long double a1 = 0.003323L, a2 = 0.9718L, a3 = 9.26148e-5L, a4 = 3.10165L;
  constexpr long double b0 = -1.7630L, b1 = 1.43175L, b2 = 0.31546L;
  constexpr long double c1 = -0.366667L, c2 = 0.983333L;
  constexpr long double alpha = 14.3139L, beta = 0.6624L;
  const long double r = density / (molarMass * z);
  const long double t0 = temperatureEv / std::pow(z, 4.0L / 3.0L);
  const long double tf = t0 / (1.0L + t0);
  const long double a = a1 * std::pow(t0, a2) + a3 * std::pow(t0, a4);
  const long double tf7 = std::pow(tf, 7.0L);
  const long double b = -std::exp(b0 + b1 * tf + b2 * tf7);
  const long double c = c1 * tf + c2;
  const long double q1 = a * std::pow(r, b);
  const long double q = std::pow(std::pow(r, c) + std::pow(q1, c), 1.0L / c);
  const long double x = alpha * std::pow(q, beta);
  return z * x / (1.0L + x + std::sqrt(1.0L + 2.0L * x));
}

}  // namespace tfion
