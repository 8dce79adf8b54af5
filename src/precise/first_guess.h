// The first trial radius of the shooting: ln x0 from a Chebyshev fit in three
// ranges that reach both limits, q -> 0 (x0 ~ q^(-1/3) with the neutral atom's
// corrections in powers of q^(lambda/3)) and q -> 1 (x0 -> (16 (1 - q) / pi)^(2/3)
// with corrections in powers of 1 - q), so that every q starts close.
#pragma once

namespace tfion {

// The first guess of ln x0 for the degree of ionisation q, 0 < q < 1, with
// 1 - q given apart (formed as N / Z, it keeps its digits when q rounds to 1).
long double FirstGuessLogX0(long double q, long double oneMinusQ);

// A guess of d ln psi(0) / d ln x0 at the solution, for the second trial.
long double FirstGuessSensitivity(long double q, long double oneMinusQ);

}  // namespace tfion
