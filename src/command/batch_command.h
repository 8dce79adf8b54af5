// `tfion solve --batch FILE|-`: reads the ions, solves them on the asked
// number of threads and writes the CSV to standard output as it goes, with
// a progress line on standard error when that is a terminal.
#pragma once

#include "command/batch_options.h"
#include "command/batch_streams.h"
#include "core/exit_status.h"

namespace tfion {

// Exit status: kExitOk when every line gave a row, kExitFailed when a line
// was bad, an ion was not solved or the output failed, kExitBadInput when
// the batch could not be read.
ExitStatus BatchCommand(const BatchOptions& options, const BatchStreams& streams);

// The batch on this process's standard output and standard error.
ExitStatus RunBatchCommand(const BatchOptions& options);

}  // namespace tfion
