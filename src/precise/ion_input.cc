// z - n is exact when n >= z / 2 and rounded once otherwise, so q carries at
// most two roundings; n / z one.
#include "precise/ion_input.h"

namespace tfion {

SolverInput BinaryIonInput(long double z, long double n) {
  SolverInput input;
  input.z = z;
  input.n = n;
  input.q = (z - n) / z;
  input.oneMinusQ = n / z;
  return input;
}

}  // namespace tfion
