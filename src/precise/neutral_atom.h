// The neutral atom (N = Z): no boundary radius to shoot for. The solution
// with F = 1 is integrated inwards from the large-x series, then rescaled:
// beta^3 g(beta x) is again a solution, and beta = g(0)^(-1/3) makes phi(0) = 1.
#pragma once

#include "precise/inward_shot.h"
#include "precise/ion_result.h"

namespace tfion {

// Solves the neutral atom with nuclear charge z (z > 0, finite).
IonSolution SolveNeutralAtom(long double z, const SolveSettings& settings);

}  // namespace tfion
