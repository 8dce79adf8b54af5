// The one-dimensional root finder the curves of the equation of state share:
// Brent's method on a bracket whose ends have opposite signs, for functions
// that may fail (a state the model does not have).
#pragma once

#include <cmath>
#include <optional>
#include <utility>

namespace tfion {

// A root of f in [a, b] given fa = f(a), fb = f(b) of opposite signs (or
// one of them 0), to |dx| <= tolerance (|x| + 1). f returns
// std::nullopt where it has no value; the search then gives up (nullopt).
template <typename F>
std::optional<long double> BrentRoot(F&& f, long double a, long double b, long double fa,
                                     long double fb, long double tolerance,
                                     int maxIterations = 200) {
  if (fa == 0.0L) return a;
  if (fb == 0.0L) return b;
  if ((fa > 0.0L) == (fb > 0.0L)) return std::nullopt;
  long double c = a, fc = fa, d = b - a, e = d;
  for (int iteration = 0; iteration < maxIterations; ++iteration) {
    if ((fb > 0.0L) == (fc > 0.0L)) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const long double tol = tolerance * (std::fabs(b) + 1.0L);
    const long double m = 0.5L * (c - b);
    if (std::fabs(m) <= tol || fb == 0.0L) return b;
    if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
      long double p, q, r;
      const long double s = fb / fa;
      if (a == c) {
        p = 2.0L * m * s;
        q = 1.0L - s;
      } else {
        q = fa / fc;
        r = fb / fc;
        p = s * (2.0L * m * q * (q - r) - (b - a) * (r - 1.0L));
        q = (q - 1.0L) * (r - 1.0L) * (s - 1.0L);
      }
      if (p > 0.0L) q = -q;
      p = std::fabs(p);
      if (2.0L * p < std::fmin(3.0L * m * q - std::fabs(tol * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = m;
        e = m;
      }
    } else {
      d = m;
      e = m;
    }
    a = b;
    fa = fb;
    b += std::fabs(d) > tol ? d : (m > 0.0L ? tol : -tol);
    const std::optional<long double> value = f(b);
    if (!value) return std::nullopt;
    fb = *value;
  }
  return std::nullopt;
}

}  // namespace tfion
