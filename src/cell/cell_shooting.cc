// ln chi(0) rises with theta: like theta itself where the cell is classical
// and like (3/2) ln theta where it is degenerate, which keeps Newton's steps
// near their mark; a shot that blows up lies above the root.
#include "cell/cell_shooting.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tfion {
namespace {

constexpr int kMaxShots = 60;
constexpr long double kLooseTolerance = 1e-10L;
constexpr long double kNearRoot = 1e-4L;   // |step| / scale from which shots are full
constexpr long double kConverged = 1e-9L;  // |step| / scale that ends the search

long double Scale(long double theta) { return std::fmax(1.0L, std::fabs(theta)); }

// Newton's step from a shot that reached the origin; NaN when chi(0) <= 0.
long double NewtonStep(const CellShot& shot) {
  const long double chi0 = shot.y[kChi];
  if (!(chi0 > 0.0L)) return NAN;
  return -std::log(chi0) * chi0 / shot.y[kChiRate];
}

const char* EndReason(ShotEnd end) {
  return end == ShotEnd::kTooManySteps ? "the integration needs too many steps"
                                       : "the integration cannot get past a singular point";
}

}  // namespace

ShootingOutcome ShootOnce(long double x0, long double tau, long double theta,
                          long double tolerance, StepHint* hint) {
  ShootingOutcome outcome;
  outcome.theta = theta;
  outcome.shot = IntegrateInward(MakeCellEquations(x0, tau, theta), kCellComponents, tolerance,
                                 hint);
  outcome.shots = 1;
  if (outcome.shot.end != ShotEnd::kOrigin) {
    outcome.reason = outcome.shot.end == ShotEnd::kBlewUp ? "the solution blows up"
                                                          : EndReason(outcome.shot.end);
    return outcome;
  }
  outcome.step = NewtonStep(outcome.shot);
  outcome.found = std::isfinite(outcome.step);
  if (!outcome.found) outcome.reason = "the cell holds no electrons";
  return outcome;
}

ShootingOutcome FindTheta(long double x0, long double tau, long double guess,
                          long double tolerance, StepHint* hint) {
  ShootingOutcome outcome;
  long double theta = guess;
  long double low = -HUGE_VALL, high = HUGE_VALL;  // theta below and above the root
  bool near = false;
  for (int shots = 1; shots <= kMaxShots; ++shots) {
    const int size = near ? kCellComponents : kShootingComponents;
    const long double shotTolerance = near ? tolerance : kLooseTolerance;
    if (std::getenv("CELL_TRACE")) fprintf(stderr, "shot theta %.20Lg near %d\n", theta, near);
    const CellShot shot =
        IntegrateInward(MakeCellEquations(x0, tau, theta), size, shotTolerance, hint);
    outcome.shots = shots;
    long double step;
    const long double widen = std::fmax(1.0L, 0.25L * std::fabs(theta));
    if (shot.end == ShotEnd::kBlewUp) {
      high = std::fmin(high, theta);
      step = -widen;
      near = false;
    } else if (shot.end != ShotEnd::kOrigin) {
      outcome.reason = EndReason(shot.end);
      return outcome;
    } else {
      step = NewtonStep(shot);
      if (!std::isfinite(step)) {
        low = std::fmax(low, theta);
        step = widen;
      } else if (shot.y[kChi] < 1.0L) {
        low = std::fmax(low, theta);
      } else {
        high = std::fmin(high, theta);
      }
      const long double relative = std::fabs(step) / Scale(theta);
      if (near && relative <= kConverged) {
        outcome.found = true;
        outcome.theta = theta;
        outcome.step = step;
        outcome.shot = shot;
        return outcome;
      }
      near = relative <= kNearRoot;
      // A step much longer than theta's size is not to be trusted.
      step = std::fmax(-widen * 2.0L, std::fmin(widen * 2.0L, step));
    }
    long double next = theta + step;
    if (!(next > low && next < high)) {
      if (std::isfinite(low) && std::isfinite(high)) {
        next = 0.5L * (low + high);
      } else {
        next = std::isfinite(low) ? 0.5L * (theta + low) : 0.5L * (theta + high);
      }
      near = false;
    }
    if (next == theta) {
      outcome.reason = "the chemical potential does not converge";
      return outcome;
    }
    theta = next;
  }
  outcome.reason = "the chemical potential does not converge";
  return outcome;
}

}  // namespace tfion
