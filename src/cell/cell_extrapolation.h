// The shot at T > 0: extrapolation of the modified midpoint rule (Gragg's
// method with Richardson extrapolation in h^2), with the step and the number
// of extrapolation columns chosen as it goes. Near the nucleus of a warm cell
// the Fermi-Dirac integrals have complex singularities within a distance of
// the order of t, so the steps there stay a fraction of t.
#pragma once

#include "cell/cell_shot.h"

namespace tfion {

// IntegrateInward for a cell with tau > 0.
CellShot IntegrateByExtrapolation(const CellEquations& cell, ShotContent content,
                                  long double tolerance, StepHint* hint);

}  // namespace tfion
