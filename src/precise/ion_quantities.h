// From the reduced solution (x0, -phi'(0) and the integrals over x) to the
// physical quantities of the ion in atomic units, with the exact length
// constant b = (1/2)(3 pi / 4)^(2/3) Z^(-1/3).
#pragma once

#include <string>

#include "core/solve_status.h"
#include "precise/ion_solution.h"

namespace tfion {

// Fills b, r0, Ef, the electron count, <r> and E from z, n, q, x0 (infinite
// for the neutral atom), slope0, energyTerm and the reduced integrals.
void CompleteQuantities(IonQuantities* ion);

// Adds to each estimate what the rounding of the input itself may move the
// quantity by: q and 1 - q within two half-units in the last place of their
// exact values (one rounding from typed decimals, at most two from binary
// Z and N), z and n within one. No rounding of q for the neutral atom.
void AddInputRounding(IonErrors* error, bool neutral);

// The largest of the relative error estimates.
long double LargestError(const IonErrors& error);

// Why a solution must not be given, and the status that says so.
struct Untrusted {
  SolveStatus status = SolveStatus::kSolved;
  std::string reason;  // empty when solved
};

// kSolved when every quantity is a finite number (the neutral atom's radii
// apart) and the estimates stand behind at least twelve digits; otherwise
// kOverflow (a quantity beyond the extended range) or kAccuracyNotReached,
// with the reason.
Untrusted UntrustedReason(const IonQuantities& ion);

}  // namespace tfion
