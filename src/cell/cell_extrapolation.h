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

// A response shot of the cell (tau > 0): chi, its slope and their rates by
// theta, tau and x0 (see ResponseState; the rate by x0 starts from
// cell.edgeSlopeRate), its steps chosen on chi and its slope alone.
struct ResponseShot {
  ShotEnd end = ShotEnd::kOrigin;
  ResponseState y = {};  // at the nucleus, where the shot reached it
  int steps = 0;
  int evaluations = 0;
};
ResponseShot IntegrateResponseByExtrapolation(const CellEquations& cell, long double tolerance,
                                              StepHint* hint);

}  // namespace tfion
