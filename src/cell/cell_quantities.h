// From the reduced solution of a cell to its physical quantities: theta
// moved by the last Newton step, the integrals moved with it by their rates
// (and their curvature, when known), and the reduced integrals turned into
// hartree, bohr and kB.
#pragma once

#include "cell/cell_result.h"
#include "cell/cell_shot.h"

namespace tfion {

// Second derivatives by theta of the components of a shot (each indexed by
// the component, kSlope and the integrals filled), from the change of their
// rates between two shots; all 0 when there is one shot.
struct CellCurvature {
  long double y[kCellComponents] = {};
};
CellCurvature CurvatureBetween(const CellShot& a, long double thetaA, const CellShot& b,
                               long double thetaB);

// Fills the quantities of `result` (whose z, radius, temperature,
// lengthScale and x0 are set) from a shot at theta moved by `step` to the
// root, with the curvature for the second-order terms.
void FillCellQuantities(long double tau, long double theta, long double step, const CellShot& shot,
                        CellResult* result, const CellCurvature& curvature = {});

}  // namespace tfion
