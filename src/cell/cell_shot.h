// One shot of the cell: the reduced equations integrated inwards from the
// edge t = sqrt(x0) to the nucleus t = 0 at one trial theta, by extrapolation
// at T > 0 and by Taylor series at T = 0, with what the two share: how an
// error in chi is measured and when a shot has blown up.
#pragma once

#include "cell/cell_equations.h"

namespace tfion {

enum class ShotEnd {
  kOrigin,        // reached t = 0
  kBlewUp,        // phi > 64 with phi' < 0: theta is too large
  kTooManySteps,  // the step budget ran out
  kStalled,       // the step fell to nothing (no finite solution there)
};

// What one shot tells the next: its first step and order, to start with,
// and the size of its integrals at the nucleus, against which the next one
// measures the errors of its steps in the integrals.
struct StepHint {
  long double h = 0.0L;  // 0: no hint yet
  int columns = 0;
  long double integrals[4] = {};  // kCount .. kEntropy; 0: not known yet
};

struct CellShot {
  ShotEnd end = ShotEnd::kOrigin;
  long double y[kCellComponents] = {};  // the state where the shot ended
  int steps = 0;
  int evaluations = 0;  // of the right side (Taylor steps count as one each)
};

// What a shot carries: chi, its slope and their rates alone; or the
// integrals too, with the steps chosen on them as well, so that the
// integrals of the search's last shot and of the check shot differ by their
// errors alone and their difference is a fair estimate.
enum class ShotContent { kShooting, kCheckedIntegrals };

inline int ComponentCount(ShotContent content) {
  return content == ShotContent::kShooting ? kShootingComponents : kCellComponents;
}

// Integrates the components of `content` from the edge, where every one is
// 0, to t = 0; tolerance bounds the estimated error of each step relative to
// the size of chi and of its slope (see ChiScale) and, when checked, of the
// integrals.
CellShot IntegrateInward(const CellEquations& cell, ShotContent content, long double tolerance,
                         StepHint* hint);

// The size against which an error in chi counts at (t, chi), at most 1.
long double ChiScale(const CellEquations& cell, long double t, long double chi);

// True once phi = chi + e0 t^2 passes 64 with phi' < 0 (from there it can
// only grow on the way in) or stops being a finite number.
bool BlewUp(const CellEquations& cell, long double t, const long double* y);

}  // namespace tfion
