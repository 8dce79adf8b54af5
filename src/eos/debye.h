// The Debye function D(u) = (3/u^3) int_0^u t^3/(e^t - 1) dt of the solid's
// ions and its derivative, to the full precision of a long double: by its
// Bernoulli series for small u and by sums of exponentials above, the two
// branches meeting at u = kDebyeSwitch.
#pragma once

namespace tfion {

// Where Debye() turns from the series to the exponential sums.
inline constexpr long double kDebyeSwitch = 2.0L;

// D(u), its derivative and the part beyond its first two terms.
struct DebyeValues {
  long double value = 0.0L;       // D(u), 1 at u = 0, pi^4 / (5 u^3) for large u
  long double derivative = 0.0L;  // D'(u) = 3 / (e^u - 1) - 3 D / u
  long double rest = 0.0L;        // D(u) - 1 + 3u/8 (= u^2/20 - ... for small u)
};

// D at u >= 0 by the branch fit for u (NaN for u < 0 or NaN). Thread-safe.
DebyeValues Debye(long double u);

// The two branches on their own, for the test of their agreement: the
// Bernoulli series (converges for u < 2 pi, full precision for u <= 2.5) and
// the exponential sums (full precision for u >= ~1).
DebyeValues DebyeBySeries(long double u);
DebyeValues DebyeByExponentials(long double u);

}  // namespace tfion
