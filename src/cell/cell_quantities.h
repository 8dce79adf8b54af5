// From the reduced solution of a cell to its physical quantities: theta
// moved by the last Newton step, the integrals moved with it to first order
// by their rates, and the reduced integrals turned into hartree, bohr and kB.
#pragma once

#include "cell/cell_extrapolation.h"
#include "cell/cell_result.h"

namespace tfion {

// (1/2)(3 pi / 4)^(2/3) = 0.8853413770...: b = this / Z^(1/3).
long double CellLengthConstant();

// Fills the quantities of `result` (whose z, radius, temperature,
// lengthScale and x0 are set) from a shot at theta and Newton's step from it.
void FillCellQuantities(long double tau, long double theta, long double step,
                        const CellShot& shot, CellResult* result);

}  // namespace tfion
