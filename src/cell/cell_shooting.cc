// ln chi(0) rises with theta: like theta itself where the cell is classical
// and like (3/2) ln theta where it is degenerate, which keeps Newton's steps
// near their mark; a shot that blows up lies above the root.
#include "cell/cell_shooting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tfion {
namespace {

constexpr int kMaxShots = 60;
// Shots far from the root (|ln chi(0)| above kFar) are integrated loosely,
// the others at the tolerance asked for; once a shot at that tolerance is
// within kNearRoot, Newton's step brings the next one, which carries the
// integrals, within kConverged, where the first-order corrections by the
// last step leave errors of order ln chi(0)^2.
constexpr long double kLooseTolerance = 1e-9L;
constexpr long double kFar = 1e-2L;
constexpr long double kNearRoot = 1e-5L;
constexpr long double kConverged = 1e-8L;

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
  outcome.evaluations = outcome.shot.evaluations;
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
  long double lowCautious = HUGE_VALL;  // the cautious step's target from low
  bool near = false;  // the next shot carries the integrals
  bool far = true;    // the next shot is loose
  for (int shots = 1; shots <= kMaxShots; ++shots) {
    const int size = near ? kCellComponents : kShootingComponents;
    const long double shotTolerance = far ? kLooseTolerance : tolerance;
    if (std::getenv("CELL_TRACE")) fprintf(stderr, "shot theta %.20Lg near %d\n", theta, near);
    const CellShot shot =
        IntegrateInward(MakeCellEquations(x0, tau, theta), size, shotTolerance, hint);
    outcome.shots = shots;
    outcome.evaluations += shot.evaluations;
    const long double widen = std::fmax(1.0L, 0.25L * std::fabs(theta));
    long double next;
    if (shot.end == ShotEnd::kBlewUp) {
      high = std::fmin(high, theta);
      near = false;
      far = true;
      next = lowCautious < high ? lowCautious : theta - widen;
    } else if (shot.end != ShotEnd::kOrigin) {
      outcome.reason = EndReason(shot.end);
      return outcome;
    } else if (!(shot.y[kChi] > 0.0L)) {
      low = std::fmax(low, theta);
      next = theta + widen;
    } else {
      const long double chi0 = shot.y[kChi];
      const long double residual = std::log(chi0);
      const long double newton = -residual * chi0 / shot.y[kChiRate];
      if (std::getenv("CELL_TRACE")) fprintf(stderr, "  chi0 %.12Lg L %.3Lg w %.4Lg newton %.4Lg\n", chi0, residual, shot.y[kChiRate], newton);
      if (near && std::fabs(residual) <= kConverged) {
        outcome.found = true;
        outcome.theta = theta;
        outcome.step = newton;
        outcome.shot = shot;
        return outcome;
      }
      near = !far && std::fabs(residual) <= kNearRoot;
      far = std::fabs(residual) > kFar;
      // Newton's method on 1 - 1/chi(0), which bends down, stays below the
      // root from below; on ln chi(0), which bends up, it may overshoot
      // into the blow-up, but it gets far faster from far below.
      const long double cautious = theta - (chi0 - 1.0L) * chi0 / shot.y[kChiRate];
      if (chi0 < 1.0L) {
        low = std::fmax(low, theta);
        lowCautious = cautious;
        next = chi0 < 0.5L ? theta + newton : cautious;
        if (next >= high) next = cautious;
      } else {
        high = std::fmin(high, theta);
        next = theta + newton;
      }
      next = std::clamp(next, theta - 2.0L * widen, theta + 2.0L * widen);
    }
    if (!(next > low && next < high)) {
      next = std::isfinite(low) && std::isfinite(high) ? 0.5L * (low + high)
             : std::isfinite(low)                      ? low + widen
                                                       : high - widen;
      near = false;
      far = true;
    }
    if (next == theta) break;
    theta = next;
  }
  outcome.reason = "the chemical potential does not converge";
  return outcome;
}

}  // namespace tfion
