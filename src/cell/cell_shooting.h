// The search for the one unknown of the cell, theta (mu / T at T > 0,
// ln(mu b / Z) at T = 0), by Newton's method on ln chi(0) with the rate
// d chi(0) / d theta integrated beside chi, kept inside a bracket once one
// side is known, and with loose shots until the root is near.
#pragma once

#include <string>

#include "cell/cell_shot.h"

namespace tfion {

struct ShootingOutcome {
  bool found = false;
  std::string reason;        // why not, when not found
  long double theta = 0.0L;  // the last shot's theta
  long double step = 0.0L;   // Newton's step from it: theta + step is the root
  CellShot shot;             // the last shot, with every integral
  int shots = 0;
  int evaluations = 0;  // of the right side, over every shot
};

// Finds theta for the cell (x0, tau) from the first guess; the last shot is
// integrated at `tolerance` with the integrals and leaves |ln chi(0)| at most
// 1e-5 (1e-6 at T = 0).
ShootingOutcome FindTheta(long double x0, long double tau, long double guess, long double tolerance,
                          StepHint* hint);

// Newton's step from one shot to the root with the second-order term that
// the change of d ln chi(0) / d theta from the other shot gives.
long double RefinedStep(const ShootingOutcome& from, const ShootingOutcome& other);

// One shot with every integral at theta, and Newton's step from it.
ShootingOutcome ShootOnce(long double x0, long double tau, long double theta, long double tolerance,
                          StepHint* hint);

}  // namespace tfion
