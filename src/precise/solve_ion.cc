// Shooting on ln x0, as its offset from the first guess. The residual is
// ln(psi(0) / (1 - q)) with the caller's 1 - q (N / Z): it rises with
// x0, by d/d ln x0 from about 1.5 (q -> 1) through 21 (q = 0.001) to 5000
// (q = 1e-12). Newton steps on the guessed slope (or on the measured one where
// the two disagree), kept inside the bracket once one is known; the shooting
// stops on the residual alone, because at small q x0 settles long before
// -phi'(0) does.
#include "precise/solve_ion.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "precise/first_guess.h"
#include "precise/ion_quantities.h"
#include "precise/neutral_atom.h"

namespace tfion {
namespace {

// One trial radius and what it gave.
struct Trial {
  long double offset = 0.0L;  // ln(x0 / first guess): small, so x0 keeps every digit
  long double x0 = 0.0L;
  long double residual = 0.0L;  // +infinity when phi blew up before the origin
  long double logSlope0 = 0.0L;
  long double logEnergyTerm = 0.0L;
  long double logCount = 0.0L;
  long double logRadius = 0.0L;
};

// The residual that one unit in the last place of the offset, or of x0
// itself, moves: below it the shooting cannot go, however well the shot is
// integrated. Shooting on the offset from the first guess rather than on
// ln x0 keeps this at a few units of the last place of x0.
long double ResidualResolution(long double offset, long double sensitivity) {
  return 2.0L * sensitivity * (std::fabs(offset) + 1.0L) * LDBL_EPSILON;
}

// Residuals within kStall times the floor at two trials in a row end the
// shooting; two trials measure derivatives when their residuals differ by
// more than kApart times it.
constexpr long double kStall = 4.0L;
constexpr long double kApart = 64.0L;

}  // namespace

std::string CheckIonInput(long double z, long double n) {
  if (!std::isfinite(z)) return "Z must be a finite number";
  if (!std::isfinite(n)) return "N must be a finite number";
  if (!(z > 0.0L)) return "Z must be greater than 0";
  if (!(n > 0.0L)) return "N must be greater than 0";
  if (n > z) return "N must not exceed Z (the model has no bound negative ion)";
  return "";
}

std::string CheckIonInput(const SolverInput& input) {
  std::string reason = CheckIonInput(input.z, input.n);
  if (!reason.empty()) return reason;
  const long double q = input.q;
  const long double oneMinusQ = input.oneMinusQ;
  if (!(q >= 0.0L && q <= 1.0L)) return "q must lie between 0 and 1";
  if (!(oneMinusQ > 0.0L && oneMinusQ <= 1.0L)) return "1 - q must be above 0 and at most 1";
  // Each within a unit or two in the last place of the exact ratio: their
  // sum is 1 to a few units of 1's last place (q - 1 is exact for q >= 1/2).
  if (std::fabs((q - 1.0L) + oneMinusQ) > 4.0L * LDBL_EPSILON) {
    return "q and 1 - q must add up to 1";
  }
  if (q == 0.0L && oneMinusQ != 1.0L) return "q is 0 only for the neutral atom, with 1 - q = 1";
  return "";
}

IonSolution SolveIon(long double z, long double n, const SolveSettings& settings) {
  return SolveIon(BinaryIonInput(z, n), settings);
}

IonSolution SolveIon(const SolverInput& input, const SolveSettings& settings) {
  IonSolution solution;
  solution.reason = CheckIonInput(input);
  if (!solution.reason.empty()) return solution;
  const long double z = input.z;
  if (input.q == 0.0L) return SolveNeutralAtom(z, settings);

  const long double q = input.q;
  const long double oneMinusQ = input.oneMinusQ;
  const long double logTarget = std::log(oneMinusQ);
  const long double guessX0 = std::exp(FirstGuessLogX0(q, oneMinusQ));
  BoundarySeries boundary;
  std::vector<ProfileSegment> segments;
  segments.reserve(64);
  ShotResult shot;
  auto shoot = [&](long double offset) {
    Trial trial;
    trial.offset = offset;
    segments.clear();
    const long double x0 = guessX0 * std::exp(offset);
    trial.x0 = x0;
    shot = ShootInward(x0, q, settings, &boundary, &segments);
    if (shot.outcome != ShotOutcome::kReachedOrigin || !(shot.origin.psi > 0.0L)) {
      trial.residual = HUGE_VALL;
      return trial;
    }
    const InwardPoint& o = shot.origin;
    const long double a = q / x0;
    trial.residual = std::log(o.psi) - logTarget;
    trial.logSlope0 = std::log(a - o.slope);
    trial.logEnergyTerm = std::log(a * oneMinusQ - o.slope);
    trial.logCount = std::log(o.count);
    trial.logRadius = std::log(o.radius);
    return trial;
  };

  const long double guessSlope = FirstGuessSensitivity(q, oneMinusQ);
  long double low = -HUGE_VALL, high = HUGE_VALL;  // ln x0 with residual < 0 and > 0
  Trial previous;
  bool havePrevious = false;
  Trial first;  // the first finite trial, for the derivatives
  bool haveFirst = false;
  Trial current = shoot(0.0L);
  int shots = 1;
  long double floor = 0.0L;  // the residual that ends the shooting, at the last trial
  for (;;) {
    const bool finite = std::isfinite(current.residual);
    // The slope measured by the last two trials, once there are two. It
    // replaces the guessed one only where the two differ by more than the
    // rounding in the two shots explains: near the solution the trials lie a
    // few units in the last place apart, and their difference is noise.
    long double slope = guessSlope;
    if (havePrevious && std::isfinite(previous.residual) && previous.offset != current.offset) {
      const long double apart = current.offset - previous.offset;
      const long double measured = (current.residual - previous.residual) / apart;
      const long double noise =
          4.0L * (settings.residualTolerance + ResidualResolution(current.offset, guessSlope)) /
          std::fabs(apart);
      if (measured > 0.0L && std::fabs(measured - guessSlope) > noise) slope = measured;
    }
    floor = settings.residualTolerance +
            ResidualResolution(current.offset, std::fmax(slope, guessSlope));
    // Two trials in a row within a few times the floor stand at it: the
    // rounding in a shot moves the residual by up to about three times the
    // floor, so another shot only draws new noise.
    const bool stalled = havePrevious && std::fabs(previous.residual) <= kStall * floor &&
                         std::fabs(current.residual) <= kStall * floor;
    if (finite && (std::fabs(current.residual) <= floor || stalled)) break;
    if (current.residual < 0.0L) low = std::fmax(low, current.offset);
    if (current.residual > 0.0L) high = std::fmin(high, current.offset);
    long double next;
    if (!finite) {
      next = std::isfinite(low) ? 0.5L * (low + current.offset) : current.offset - 0.5L;
    } else {
      next = current.offset - current.residual / slope;
    }
    if (std::isfinite(low) && std::isfinite(high) && !(next > low && next < high)) {
      next = 0.5L * (low + high);
    }
    if (next == current.offset || shots >= settings.maxShots) {
      solution.status = SolveStatus::kNoConvergence;
      solution.reason = "the boundary radius did not converge";
      return solution;
    }
    if (finite && !haveFirst) {
      first = current;
      haveFirst = true;
    }
    previous = current;
    havePrevious = true;
    current = shoot(next);
    ++shots;
  }

  IonQuantities& ion = solution.quantities;
  const long double x0 = current.x0;
  const long double a = q / x0;
  ion.z = z;
  ion.n = input.n;
  ion.q = q;
  ion.x0 = x0;
  ion.slope0 = a - shot.origin.slope;
  ion.energyTerm = a * oneMinusQ - shot.origin.slope;
  ion.countIntegral = shot.origin.count;
  ion.radiusIntegral = shot.origin.radius;
  ion.areaIntegral = shot.origin.area;
  ion.shots = shots;
  ion.steps = shot.steps;
  CompleteQuantities(&ion);

  // The error estimate: the roundings and truncations of the last shot
  // (noise), and the remaining residual turned into an error in ln x0 and
  // carried to each quantity by its derivative along the trials.
  const long double noise =
      shot.truncation +
      2.0L * LDBL_EPSILON * static_cast<long double>(shot.steps + settings.boundaryTerms);
  const Trial& other = haveFirst && first.offset != current.offset ? first : previous;
  long double dLog = current.offset - other.offset;
  // Derivatives are measured only between trials far enough apart for the
  // differences to stand well above the rounding.
  const bool haveDerivative = (haveFirst || havePrevious) && std::isfinite(other.residual) &&
                              std::fabs(current.residual - other.residual) > kApart * floor;
  long double sensitivity = guessSlope;
  if (haveDerivative) sensitivity = std::fabs((current.residual - other.residual) / dLog);
  // The residual itself is known to its resolution only: the rounding in a
  // shot moves it as much as a unit in the last place of x0 does.
  const long double logError =
      (std::fabs(current.residual) + noise + ResidualResolution(current.offset, sensitivity)) /
      sensitivity;
  // Otherwise each quantity is taken to move with ln x0 twice as fast as the
  // residual does: the measured rates stay below 1.7 times it.
  const long double guessedDerivative = 2.0L * guessSlope;
  auto carried = [&](long double valueNow, long double valueOther) {
    const long double derivative =
        haveDerivative ? std::fabs((valueNow - valueOther) / dLog) : guessedDerivative;
    return derivative * logError + noise + 4.0L * LDBL_EPSILON;
  };
  ion.error.x0 = logError + 2.0L * LDBL_EPSILON;
  ion.error.slope0 = carried(current.logSlope0, other.logSlope0);
  ion.error.energy = carried(current.logEnergyTerm, other.logEnergyTerm) + 2.0L * LDBL_EPSILON;
  ion.error.electrons = carried(current.logCount, other.logCount);
  ion.error.meanRadius = carried(current.logRadius, other.logRadius) + 2.0L * LDBL_EPSILON;
  AddInputRounding(&ion.error, false);

  Untrusted untrusted = UntrustedReason(ion);
  if (untrusted.status != SolveStatus::kSolved) {
    solution.status = untrusted.status;
    solution.reason = std::move(untrusted.reason);
    return solution;
  }
  solution.profile = IonProfile(z, boundary, settings.boundaryReach, std::move(segments));
  solution.status = SolveStatus::kSolved;
  return solution;
}

}  // namespace tfion
