// One shot of the cell: the reduced equations integrated inwards from the
// edge t = sqrt(x0) to the nucleus t = 0 by extrapolation of the modified
// midpoint rule (Gragg's method with Richardson extrapolation in h^2), with
// the step and the number of extrapolation columns chosen as it goes.
#pragma once

#include "cell/cell_equations.h"

namespace tfion {

enum class ShotEnd {
  kOrigin,        // reached t = 0
  kBlewUp,        // phi > 64 with phi' < 0: theta is too large
  kTooManySteps,  // the step budget ran out
  kStalled,       // the step fell to nothing (no finite solution there)
};

// The first step of a shot and its columns, for the next shot to start with.
struct StepHint {
  long double h = 0.0L;  // 0: no hint yet
  int columns = 0;
};

struct CellShot {
  ShotEnd end = ShotEnd::kOrigin;
  long double y[kCellComponents] = {};  // the state where the shot ended
  int steps = 0;
  int evaluations = 0;  // of the right side
};

// Integrates the first `size` components (kShootingComponents or
// kCellComponents) from the edge, where every component is 0, to t = 0;
// tolerance bounds the estimated error of each step relative to the size of
// chi and of its slope.
CellShot IntegrateInward(const CellEquations& cell, int size, long double tolerance,
                         StepHint* hint);

}  // namespace tfion
