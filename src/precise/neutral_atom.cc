// The neutral atom by inward integration of the F = 1 solution from x = 20,
// where the large-x series has converged far below the working precision,
// with the integrals' tails beyond that point taken from the series.
#include "precise/neutral_atom.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "precise/ion_quantities.h"

namespace tfion {
namespace {

constexpr long double kStart = 20.0L;  // where the series hands over (unscaled x)
constexpr int kSeriesTerms = 40;

}  // namespace

IonSolution SolveNeutralAtom(long double z, const SolveSettings& settings) {
  IonSolution solution;
  NeutralSeries tail;
  BuildNeutralSeries(kSeriesTerms, &tail);
  std::vector<ProfileSegment> segments;
  segments.reserve(64);
  const InwardPoint start = NeutralPoint(tail, kStart);
  const ShotResult shot = IntegrateToOrigin(start, 0.0L, settings, HUGE_VALL, &segments);
  if (shot.outcome != ShotOutcome::kReachedOrigin || !(shot.origin.psi > 0.0L)) {
    solution.status = SolveStatus::kNoConvergence;
    solution.reason = "the neutral atom's integration did not reach the nucleus";
    return solution;
  }
  const long double g0 = shot.origin.psi;
  const long double beta = 1.0L / std::cbrt(g0);
  const long double beta2 = beta * beta;
  IonQuantities& ion = solution.quantities;
  ion.z = z;
  ion.n = z;
  ion.neutral = true;
  // phi(x) = beta^3 g(beta x): phi' scales by beta^4, the count integral by
  // beta^3, the radius integral by beta^2.
  ion.slope0 = -beta2 * beta2 * shot.origin.slope;
  ion.energyTerm = ion.slope0;
  ion.countIntegral = shot.origin.count / g0;
  ion.radiusIntegral = beta2 * shot.origin.radius;
  ion.areaIntegral = beta2 * shot.origin.area;
  ion.shots = 1;
  ion.steps = shot.steps;
  CompleteQuantities(&ion);
  // Every quantity is a few roundings per step away from g(0) and g'(0).
  const long double noise =
      shot.truncation + NeutralTruncation(tail, kStart) +
      2.0L * LDBL_EPSILON * static_cast<long double>(shot.steps + kSeriesTerms);
  ion.error.x0 = 0.0L;
  ion.error.slope0 = (4.0L / 3.0L + 1.0L) * noise + 4.0L * LDBL_EPSILON;
  ion.error.energy = ion.error.slope0 + 4.0L * LDBL_EPSILON;
  ion.error.electrons = 2.0L * noise + 4.0L * LDBL_EPSILON;
  ion.error.meanRadius = (2.0L / 3.0L + 1.0L) * noise + 4.0L * LDBL_EPSILON;
  AddInputRounding(&ion.error, true);
  Untrusted untrusted = UntrustedReason(ion);
  if (untrusted.status != SolveStatus::kSolved) {
    solution.status = untrusted.status;
    solution.reason = std::move(untrusted.reason);
    return solution;
  }
  solution.profile = IonProfile(z, beta, tail, std::move(segments));
  solution.status = SolveStatus::kSolved;
  return solution;
}

}  // namespace tfion
