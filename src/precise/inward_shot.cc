// The inward integration of one shot, step by step, with the checks that end
// it early: a trial radius far too large makes phi blow up before the origin.
#include "precise/inward_shot.h"

#include <cmath>

namespace tfion {

ShotResult IntegrateToOrigin(InwardPoint from, long double a, const SolveSettings& settings,
                             long double blowUp, std::vector<ProfileSegment>* segments) {
  ShotResult result;
  InwardPoint point = from;
  TaylorSeries series;
  while (point.t > 0.0L) {
    if (result.steps >= settings.maxSteps) {
      result.outcome = ShotOutcome::kTooManySteps;
      return result;
    }
    ExpandAt(point, a, settings.taylorOrder, &series);
    long double h = InwardStepLength(series, settings.stepTolerance);
    if (!(h < point.t)) h = point.t;
    // The truncation actually made: the first neglected term's size.
    const int k = series.order + 1;
    const long double scale = std::fabs(series.psi[0]);
    if (scale > 0.0L) {
      const double size = static_cast<double>(std::fabs(series.psi[k]) / scale);
      result.truncation += static_cast<long double>(size * std::pow(static_cast<double>(h), k));
    }
    if (segments != nullptr) segments->push_back({point, -h, series});
    point = EvaluateAt(point, series, -h);
    ++result.steps;
    if (!(std::fabs(point.psi) < blowUp) || !std::isfinite(point.slope)) {
      result.outcome = ShotOutcome::kBlewUp;
      result.origin = point;
      return result;
    }
  }
  point.t = 0.0L;
  result.origin = point;
  return result;
}

ShotResult ShootInward(long double x0, long double q, const SolveSettings& settings,
                       BoundarySeries* boundary, std::vector<ProfileSegment>* segments) {
  const long double a = q / x0;
  BuildBoundarySeries(x0, a, settings.boundaryTerms, boundary);
  const long double u = settings.boundaryReach * std::sqrt(x0);
  const InwardPoint start = BoundaryPoint(*boundary, u);
  ShotResult result = IntegrateToOrigin(start, a, settings, 1e6L, segments);
  result.truncation += BoundaryTruncation(*boundary, u);
  return result;
}

}  // namespace tfion
