// The electron-count check after the boundary loop: the final radius in both
// units, the integrated charge and the radius that holds m electrons.
#pragma once

#include "run/run_state.h"
#include "run/session.h"

namespace tfion {

void CheckElectronCount(RunState& run, Session& session);

}  // namespace tfion
