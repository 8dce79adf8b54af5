// The results file: the question, the file name and the whole table.
#pragma once

#include "run/run_state.h"
#include "run/session.h"

namespace tfion {

void WriteResultsFile(RunState& run, Session& session);
// Writes out and closes the results file, if one is open.
void CloseAllFiles(Session& session);

}  // namespace tfion
