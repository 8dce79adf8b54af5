// The mean radius <r> of the electron cloud.
#pragma once

#include "solver/fast_path.h"
#include "state/run_state.h"
#include "state/session.h"

namespace tfion {

// Sums (FI * x)^1.5 over the grid into rMean, scales it to <r> and prints
// it; at line label 300.
void PrintMeanRadius(RunState& run, Session& session, FastPath path = FastPath::kUse);

}  // namespace tfion
