// The end of each pass of the boundary loop: the question for the next
// boundary radius, with the secant suggestion from the boundary memory.
#pragma once

#include "state/run_state.h"
#include "state/session.h"

namespace tfion {

// Asks for the next radius; true when the boundary loop goes on (x0 set,
// possibly to 0), false when the answer was negative.
bool SuggestRadius(RunState& run, Session& session);

}  // namespace tfion
