// What the solver takes for one ion: Z and N, and the degree of ionisation
// q = (Z - N) / Z with 1 - q = N / Z given apart. q and 1 - q come from
// the caller because only the caller knows Z and N exactly: a decimal typed
// by a user yields them rounded once from the exact ratios, where forming
// them from Z and N already rounded would lose digits to the cancellation
// in Z - N when N is close to Z.
#pragma once

namespace tfion {

struct SolverInput {
  long double z = 0.0L;          // nuclear charge Z
  long double n = 0.0L;          // electrons N
  long double q = 0.0L;          // (Z - N) / Z, 0 exactly for the neutral atom
  long double oneMinusQ = 1.0L;  // N / Z, which keeps its digits where q rounds to 1
};

// The input of an ion whose Z and N are the extended values z and n exactly:
// q = (z - n) / z and 1 - q = n / z (q within one unit in the last place).
SolverInput BinaryIonInput(long double z, long double n);

}  // namespace tfion
