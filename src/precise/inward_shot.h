// One shot of the ion's solution: for a trial boundary radius x0 (with the
// slope a = q / x0 there), the boundary series followed by the Taylor
// integration inwards to x = 0, with the segments it passed through kept for
// evaluating the solution anywhere afterwards.
#pragma once

#include <vector>

#include "precise/boundary_series.h"
#include "precise/inward_taylor.h"

namespace tfion {

// How finely the solution is computed.
struct SolveSettings {
  int taylorOrder = 24;                    // order of each Taylor step
  long double stepTolerance = 1e-22L;      // truncation per step, relative
  int boundaryTerms = 56;                  // powers of u in the boundary series
  long double boundaryReach = 0.35L;       // the series is used up to u = reach sqrt(x0)
  long double residualTolerance = 4e-19L;  // |ln(psi(0) / (1 - q))| that ends the shooting
  int maxShots = 60;
  int maxSteps = 20000;  // per shot
};

// One Taylor step of a shot: where it started and its series.
struct ProfileSegment {
  InwardPoint start;
  long double h = 0.0L;  // the (negative) step in t
  TaylorSeries series;
};

enum class ShotOutcome { kReachedOrigin, kBlewUp, kTooManySteps };

struct ShotResult {
  ShotOutcome outcome = ShotOutcome::kReachedOrigin;
  InwardPoint origin;             // the point reached at x = 0
  long double truncation = 0.0L;  // estimated relative truncation error
  int steps = 0;
};

// Integrates inwards from the boundary series at x0 to x = 0; segments, when
// not null, receives every step.
ShotResult ShootInward(long double x0, long double q, const SolveSettings& settings,
                       BoundarySeries* boundary, std::vector<ProfileSegment>* segments);

// Integrates inwards from `from` to x = 0 with a = 0 (the neutral atom, where
// psi is phi itself), keeping the steps in segments when not null.
ShotResult IntegrateToOrigin(InwardPoint from, long double a, const SolveSettings& settings,
                             long double blowUp, std::vector<ProfileSegment>* segments);

}  // namespace tfion
