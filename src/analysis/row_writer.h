// The fast path of the results table's rows: each row's six fields built
// straight into one text from formats read once, the row's values formed as
// the checked steps form them with the flags read once per row, and the text
// handed to the channel in one piece. A row in trouble, or a run outside the
// common case, is left with the rest of the table to the checked loop.
#pragma once

#include "state/run_state.h"
#include "state/session.h"
#include "textout/output_channel.h"

namespace tfion {

// Writes the rows from run.i = 1 to NP into the channel while nothing is
// unusual; returns with run.i at the first row not written (NP + 1 when
// all are) and the row values of the run as the checked loop leaves them.
void WriteRowsFast(RunState& run, Session& session, OutputChannel& file);

}  // namespace tfion
