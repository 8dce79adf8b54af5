// The results file: the question whether the whole table is wanted, the
// file name, and the file itself (title line with date and time, the run's
// constants, the column header and one row per grid point).
#pragma once

#include "solver/fast_path.h"
#include "state/run_state.h"
#include "state/session.h"

namespace tfion {

// Asks the two questions and, on "s" or "S", writes the table to the
// results channel. Every step carries line label 400.
void WriteResultsFile(RunState& run, Session& session, FastPath path = FastPath::kUse);
// Writes out and closes the results channel, if one is open; a refusal
// ends the run at the label in progress, with the channel already closed.
void CloseAllFiles(Session& session);

}  // namespace tfion
