// The results summary (k, Ef and the sample points) and the particular-value
// queries.
#pragma once

#include "run/run_state.h"
#include "run/session.h"

namespace tfion {

void PrintResultsSummary(RunState& run, Session& session);
void AnswerParticularValues(RunState& run, Session& session);

}  // namespace tfion
