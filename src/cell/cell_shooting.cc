// ln chi(0) rises with theta: like theta itself where the cell is classical
// and like (3/2) ln theta where it is degenerate, which keeps Newton's steps
// near their mark; a shot that blows up lies above the root.
#include "cell/cell_shooting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cell/fermi_dirac.h"

namespace tfion {
namespace {

constexpr int kMaxShots = 60;
// Shots far from the root (|ln chi(0)| above kFar) are integrated loosely,
// the others at the tolerance asked for; once a shot is within kNearRoot,
// Newton's step brings the next one, which carries the integrals, within
// kConverged (kColdConverged at T = 0). The corrections by the last step,
// to second order with the curvature from the check shot, then leave errors
// of order ln chi(0)^3.
// The loose shots' own errors stay far below the step that Newton's method
// still has to make from them (1e-8 cost 3% more over a table, 1e-6 added
// shots where the guess lands far).
constexpr long double kLooseTolerance = 1e-7L;
constexpr long double kColdLooseTolerance = 1e-12L;  // Taylor steps cost little more
constexpr long double kFar = 1e-2L;
constexpr long double kNearRoot = 1e-2L;
constexpr long double kConverged = 1e-5L;
constexpr long double kColdConverged = 1e-6L;

// The search moves in sigma, the logarithm of the density at the edge up to
// a constant: ln F_1/2(theta) at T > 0 (theta where the edge is classical,
// (3/2) ln theta where it is degenerate), theta = ln(mu b / Z) itself at
// T = 0. ln chi(0) goes nearly in proportion to it everywhere.
constexpr long double kWiden = 1.0L;        // in sigma, where no bracket tells better
constexpr long double kLongestStep = 4.0L;  // in sigma
constexpr long double kLogGammaThreeHalves = -0.120782237635245222346L;
constexpr long double kClassical = -1000.0L;  // below it F_1/2 = Gamma(3/2) e^theta

long double SearchVariable(long double theta, long double tau) {
  if (!(tau > 0.0L)) return theta;
  if (theta < kClassical) return theta + kLogGammaThreeHalves;
  return std::log(FermiDiracHalf(theta));
}

long double ThetaOf(long double sigma, long double tau) {
  if (!(tau > 0.0L)) return sigma;
  if (sigma < kClassical) return sigma - kLogGammaThreeHalves;
  return InverseFermiDiracHalf(std::exp(sigma));
}

// d sigma / d theta.
long double SearchRate(long double theta, long double tau) {
  if (!(tau > 0.0L) || theta < kClassical) return 1.0L;
  const FermiDiracValues f = FermiDiracHalves(theta);
  return 0.5L * f.minusHalf / f.half;
}

// Newton's step from a shot that reached the origin; NaN when chi(0) <= 0.
long double NewtonStep(const CellShot& shot) {
  const long double chi0 = shot.y[kChi];
  if (!(chi0 > 0.0L)) return std::numeric_limits<long double>::quiet_NaN();
  return -std::log(chi0) * chi0 / shot.y[kChiRate];
}

const char* EndReason(ShotEnd end) {
  return end == ShotEnd::kTooManySteps
             ? "the integration needs too many steps"
             : "the integration's step fell to nothing before the nucleus";
}

}  // namespace

ShootingOutcome ShootOnce(long double x0, long double tau, long double theta, long double tolerance,
                          StepHint* hint) {
  ShootingOutcome outcome;
  outcome.theta = theta;
  outcome.shot = IntegrateInward(MakeCellEquations(x0, tau, theta), ShotContent::kCheckedIntegrals,
                                 tolerance, hint);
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

long double RefinedStep(const ShootingOutcome& from, const ShootingOutcome& other) {
  const long double chi0 = from.shot.y[kChi];
  const long double slope = from.shot.y[kChiRate] / chi0;  // d ln chi(0) / d theta
  const long double otherSlope = other.shot.y[kChiRate] / other.shot.y[kChi];
  const long double bend = (otherSlope - slope) / (other.theta - from.theta);
  const long double newton = -std::log(chi0) / slope;
  if (!std::isfinite(bend)) return newton;
  return newton - 0.5L * bend / slope * newton * newton;
}

ShootingOutcome FindTheta(long double x0, long double tau, long double guess, long double tolerance,
                          StepHint* hint) {
  ShootingOutcome outcome;
  long double theta = guess;
  long double sigma = SearchVariable(theta, tau);
  long double low = -HUGE_VALL, high = HUGE_VALL;  // sigma below and above the root
  long double lowCautious = HUGE_VALL;             // the cautious step's target from low
  bool near = false;                               // the next shot carries the integrals
  bool far = true;                                 // the next shot is loose
  long double bracketTolerance = 0.0L;             // of the shots that set low and high
  const long double loose = tau > 0.0L ? kLooseTolerance : kColdLooseTolerance;
  for (int shots = 1; shots <= kMaxShots; ++shots) {
    const ShotContent content = near ? ShotContent::kCheckedIntegrals : ShotContent::kShooting;
    const long double shotTolerance = far ? loose : tolerance;
    // A loose shot and a full one may disagree about the side of the root
    // they are on: the bracket holds shots of one tolerance only.
    if (shotTolerance != bracketTolerance) {
      low = -HUGE_VALL;
      high = HUGE_VALL;
      lowCautious = HUGE_VALL;
      bracketTolerance = shotTolerance;
    }
    const CellShot shot =
        IntegrateInward(MakeCellEquations(x0, tau, theta), content, shotTolerance, hint);
    outcome.shots = shots;
    outcome.evaluations += shot.evaluations;
    long double next;
    if (shot.end == ShotEnd::kBlewUp) {
      high = std::fmin(high, sigma);
      near = false;
      far = true;
      next = lowCautious < high ? lowCautious : sigma - kWiden;
    } else if (shot.end != ShotEnd::kOrigin) {
      outcome.reason = EndReason(shot.end);
      return outcome;
    } else if (!(shot.y[kChi] > 0.0L)) {
      low = std::fmax(low, sigma);
      next = sigma + kWiden;
    } else {
      const long double chi0 = shot.y[kChi];
      const long double residual = std::log(chi0);
      const long double newton = -residual * chi0 / shot.y[kChiRate];
      const long double converged = tau > 0.0L ? kConverged : kColdConverged;
      if (near && std::fabs(residual) <= converged) {
        outcome.found = true;
        outcome.theta = theta;
        outcome.step = newton;
        outcome.shot = shot;
        return outcome;
      }
      near = std::fabs(residual) <= kNearRoot;
      far = std::fabs(residual) > kFar;
      // Newton's method on 1 - 1/chi(0), which bends down, stays below the
      // root from below; on ln chi(0), which bends up, it may overshoot
      // into the blow-up, but it gets far faster from far below.
      const long double rate = SearchRate(theta, tau);
      const long double cautious = sigma - (chi0 - 1.0L) * chi0 / shot.y[kChiRate] * rate;
      // Within the shot's own error of the root, the sign of ln chi(0) means
      // nothing, and the bracket is left as it is.
      const bool settled = std::fabs(residual) <= 100.0L * shotTolerance;
      if (settled) {
        next = sigma + newton * rate;
      } else if (chi0 < 1.0L) {
        low = std::fmax(low, sigma);
        lowCautious = cautious;
        next = chi0 < 0.5L ? sigma + newton * rate : cautious;
        if (next >= high) next = cautious;
      } else {
        high = std::fmin(high, sigma);
        next = sigma + newton * rate;
      }
      next = std::clamp(next, sigma - kLongestStep, sigma + kLongestStep);
      if (settled) {
        theta += newton;
        sigma = SearchVariable(theta, tau);
        continue;
      }
    }
    if (!(next > low && next < high)) {
      next = std::isfinite(low) && std::isfinite(high) ? 0.5L * (low + high)
             : std::isfinite(low)                      ? low + kWiden
                                                       : high - kWiden;
      near = false;
      far = true;
    }
    const long double nextTheta = ThetaOf(next, tau);
    if (!std::isfinite(nextTheta)) break;
    sigma = next;
    theta = nextTheta;
  }
  outcome.reason = "the chemical potential does not converge";
  return outcome;
}

}  // namespace tfion
