// The fit as published, term by term, in extended precision.
#include "cell/more_fit.h"

#include <cmath>

namespace tfion {

long double MoreIonization(long double z, long double density, long double molarMass,
                           long double temperatureEv) {
  const MoreFitConstants& k = kMoreFit;
  const long double r = density / (molarMass * z);
  const long double t0 = temperatureEv / std::pow(z, 4.0L / 3.0L);
  const long double tf = t0 / (1.0L + t0);
  const long double a = k.a1 * std::pow(t0, k.a2) + k.a3 * std::pow(t0, k.a4);
  const long double tf7 = std::pow(tf, 7.0L);
  const long double b = -std::exp(k.b0 + k.b1 * tf + k.b2 * tf7);
  const long double c = k.c1 * tf + k.c2;
  const long double q1 = a * std::pow(r, b);
  const long double q = std::pow(std::pow(r, c) + std::pow(q1, c), 1.0L / c);
  const long double x = k.alpha * std::pow(q, k.beta);
  return z * x / (1.0L + x + std::sqrt(1.0L + 2.0L * x));
}

}  // namespace tfion
