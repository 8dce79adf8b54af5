// The electron-count check after the boundary loop: the final radius in both
// units, the integrated charge and the radius that holds m electrons.
#pragma once

#include "solver/fast_path.h"
#include "state/run_state.h"
#include "state/session.h"

namespace tfion {

// Prints x0 and r0, asks for m, sums the density over the inner grid points
// into chargeSum and finds mIndex; all at line label 290.
void CheckElectronCount(RunState& run, Session& session, FastPath path = FastPath::kUse);

}  // namespace tfion
