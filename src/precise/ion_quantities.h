// From the reduced solution (x0, -phi'(0) and the integrals over x) to the
// physical quantities of the ion in atomic units, with the exact length
// constant b = (1/2)(3 pi / 4)^(2/3) Z^(-1/3).
#pragma once

#include <string>

#include "precise/ion_solution.h"

namespace tfion {

// (1/2)(3 pi / 4)^(2/3) = 0.8853413770...
long double LengthConstant();

// Fills q, b, r0, Ef, the electron count, <r> and E from z, n, x0 (infinite
// for the neutral atom), slope0, energyTerm and the reduced integrals.
void CompleteQuantities(IonQuantities* ion);

// The largest of the relative error estimates.
long double LargestError(const IonErrors& error);

// Empty when every quantity is a finite number (the neutral atom's radii
// apart) and the estimates stand behind at least twelve digits; otherwise
// why the solution must not be given.
std::string UntrustedReason(const IonQuantities& ion);

}  // namespace tfion
