// The mean radius <r> of the electron cloud.
#pragma once

#include "run/run_state.h"
#include "run/session.h"

namespace tfion {

void PrintMeanRadius(RunState& run, Session& session);

}  // namespace tfion
