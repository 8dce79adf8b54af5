// `tfion cell`: reads the arguments, solves one state and prints it, or a
// table of states (ranges or a batch) as CSV with its plot. Bad input is
// one line on standard error with exit status 2 and nothing on standard
// output; a state that cannot be solved gives its reason and exit status 1,
// never numbers (in a table, the other rows are written).
#pragma once

#include <string>
#include <vector>

#include "command/batch_streams.h"
#include "core/exit_status.h"
#include "files/file_system.h"

namespace tfion {

// Runs the command on the arguments after "cell", writing the plot to
// `files` and the text to `streams` (whose `out` throws a
// std::runtime_error when the output fails); returns the exit status.
ExitStatus CellCommand(const std::vector<std::string>& args, FileSystem& files,
                       const BatchStreams& streams);

// The command on the process: standard output and standard error, the
// progress line of a table when standard error is a terminal; a failed
// write to standard output is kExitFailed.
ExitStatus RunCellCommand(const std::vector<std::string>& args);

}  // namespace tfion
