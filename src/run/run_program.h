// The run driver: the program's main routine, from the screen set-up through
// the questions, the boundary loop and the analysis to the end.
#pragma once

#include "state/run_state.h"
#include "state/session.h"

namespace tfion {

// Runs the whole program on the session; returns after the end sequence
// (normal end, failure, stop or ending signal alike). The only place that
// catches the ways a run ends, and the only caller of EndProgram.
void RunProgram(Session& session);

// The steps of the run up to label 600, for tests that inspect the state; a
// failure or stop propagates.
void RunSteps(RunState& run, Session& session);

// Creates the two grid arrays for NP at label 110, with the failures of a bad
// bound or of too little memory.
void AllocateGrid(RunState& run);

}  // namespace tfion
