// The first trial radius of the shooting: ln x0 as a function of
// L = ln(q / (1 - q)), a small Chebyshev fit over the range where ions are
// usually asked for, joined to the two limits outside it (x0 ~ q^(-1/3) as
// q -> 0 and x0 -> (16 (1 - q) / pi)^(2/3) as q -> 1).
#pragma once

namespace tfion {

// The first guess of ln x0 for the degree of ionisation q, 0 < q < 1, with
// 1 - q given apart (formed as N / Z, it keeps its digits when q rounds to 1).
long double FirstGuessLogX0(long double q, long double oneMinusQ);

// A guess of d ln psi(0) / d ln x0 at the solution, for the second trial.
long double FirstGuessSensitivity(long double q, long double oneMinusQ);

}  // namespace tfion
