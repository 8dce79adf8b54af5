// The inward integration of the Thomas-Fermi screening equation for one
// trial boundary radius: the grid, the boundary values at x0, the Numerov
// sweep down to x[1] and the value extrapolated to the origin, f(0).
#pragma once

#include "solver/fast_path.h"
#include "state/run_state.h"
#include "state/session.h"

namespace tfion {

// Counts of the work of one pass, for the benchmarks.
struct IntegrationStats {
  long points = 0;          // grid points solved by the sweep
  long repetitions = 0;     // passes through the c3 step, over all points
  long powers = 0;          // power operator evaluations in the sweep
  long guardHits = 0;       // points that reached the repetition bound
  long maxRepetitions = 0;  // the most repetitions any one point needed
};

// A point whose iteration has not settled after this many repetitions keeps
// the value just stored; real runs need a handful.
inline constexpr long kMaxRepetitionsPerPoint = 100000;

// Fills h, h2over12, x and FI (FI[0] is f(0)) from Z, N, NP and x0, then
// writes the "f(0)=" line and an empty line.
void IntegrateInward(RunState& run, Session& session, IntegrationStats* stats = nullptr,
                     FastPath path = FastPath::kUse);

}  // namespace tfion
