// Run-time failures and the end of the program: the failure report, the
// stop, and the end sequence.
#pragma once

#include "console/failure_code.h"
#include "run/session.h"

namespace tfion {

// Writes the report of a run-time error failing at the session's label.
void ReportFailure(Session& session, const RunFailure& failure);
// Writes "*Break*" at the cursor for a stop.
void ReportStop(Session& session);
// The end sequence after a normal end, a failure or a stop: the files are
// closed, and after a failure at a terminal a key is awaited.
void EndProgram(Session& session, bool failed);

}  // namespace tfion
