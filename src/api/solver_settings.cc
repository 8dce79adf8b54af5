// The ranges are those the solver's series and steps are made for: the
// Taylor coefficients and the boundary series live in arrays of a fixed
// size, and the boundary series serves only inside its reach.
#include "api/solver_settings.h"

#include <cmath>

#include "precise/boundary_series.h"
#include "precise/inward_taylor.h"

namespace tfion {
namespace {

constexpr int kMinTaylorOrder = 4;
constexpr int kMinBoundaryTerms = 8;

bool InsideUnit(long double v) { return v > 0.0L && v < 1.0L; }

}  // namespace

SolverSettings::SolverSettings() noexcept {
  const SolveSettings own;
  taylorOrder = own.taylorOrder;
  stepTolerance = own.stepTolerance;
  boundaryTerms = own.boundaryTerms;
  boundaryReach = own.boundaryReach;
  residualTolerance = own.residualTolerance;
  maxShots = own.maxShots;
  maxSteps = own.maxSteps;
  corrections = false;
}

std::string SettingsProblem(const SolverSettings& s) {
  if (s.taylorOrder < kMinTaylorOrder || s.taylorOrder > kMaxTaylorOrder) {
    return "taylorOrder must be from " + std::to_string(kMinTaylorOrder) + " to " +
           std::to_string(kMaxTaylorOrder);
  }
  if (!InsideUnit(s.stepTolerance)) return "stepTolerance must lie between 0 and 1";
  if (s.boundaryTerms < kMinBoundaryTerms || s.boundaryTerms > kMaxBoundaryTerms) {
    return "boundaryTerms must be from " + std::to_string(kMinBoundaryTerms) + " to " +
           std::to_string(kMaxBoundaryTerms);
  }
  if (!InsideUnit(s.boundaryReach)) return "boundaryReach must lie between 0 and 1";
  if (!(s.residualTolerance >= 0.0L && s.residualTolerance < 1.0L)) {
    return "residualTolerance must be at least 0 and below 1";
  }
  if (s.maxShots < 1) return "maxShots must be at least 1";
  if (s.maxSteps < 1) return "maxSteps must be at least 1";
  return "";
}

SolveSettings InternalSettings(const SolverSettings& s) {
  SolveSettings own;
  own.taylorOrder = s.taylorOrder;
  own.stepTolerance = s.stepTolerance;
  own.boundaryTerms = s.boundaryTerms;
  own.boundaryReach = s.boundaryReach;
  own.residualTolerance = s.residualTolerance;
  own.maxShots = s.maxShots;
  own.maxSteps = s.maxSteps;
  return own;
}

}  // namespace tfion
