// The results summary (k, Ef and the sample points) and the particular-value
// queries.
#pragma once

#include "state/run_state.h"
#include "state/session.h"

namespace tfion {

// Prints the summary lines, sets Ef and prints the sample points that lie on
// the grid; all at line label 290.
void PrintResultsSummary(RunState& run, Session& session);
// Asks for reduced radii until an answer of 0 or below and prints the two
// grid points that bracket each one; at line label 350.
void AnswerParticularValues(RunState& run, Session& session);

}  // namespace tfion
