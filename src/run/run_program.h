// The run driver: the program's main routine, from the screen set-up through
// the questions, the boundary loop and the analysis to the end, and the one
// place that catches the ways a run ends, for the dialogue and for every
// other caller of the run's steps.
#pragma once

#include "core/failure_code.h"
#include "state/run_state.h"
#include "state/session.h"

namespace tfion {

// How a sequence of the run's steps ended.
enum class RunEnd {
  kNormal,       // the steps ran to their end
  kFailure,      // a run-time failure ended them, memory running out included
  kStop,         // the user stopped them at a key wait
  kTermination,  // an ending signal (SIGTERM, SIGHUP) arrived at a key wait
};

struct RunOutcome {
  RunEnd end = RunEnd::kNormal;
  RunFailure failure{0};  // what failed, when end is kFailure
  int label = 0;          // the line label of the step in progress at the end
};

// A sequence of the run's steps on one run and its session.
using StepSequence = void (*)(RunState& run, Session& session);

// Runs the steps and tells how they ended, reporting nothing. The only place
// that catches the ways a run ends (RunFailure, StopRequest,
// TerminationRequest, std::bad_alloc).
RunOutcome RunToEnd(RunState& run, Session& session, StepSequence steps);

// Runs the whole program on the session; returns after the end sequence
// (normal end, failure, stop or ending signal alike). Reports the end that
// RunToEnd tells, and is the only caller of EndProgram.
void RunProgram(Session& session);

// The steps of the run up to label 600: the banner, Z and N, then
// RunFromConstants. For tests that inspect the state; a failure or stop
// propagates.
void RunSteps(RunState& run, Session& session);

// The steps from the derived constants (label 30) to label 600 on the Z and N
// already in the run: the grid question and allocation, the boundary loop,
// the analysis and the results file, every answer taken from the session's
// keyboard. A failure or stop propagates.
void RunFromConstants(RunState& run, Session& session);

}  // namespace tfion
