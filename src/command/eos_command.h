// `tfion eos`: reads the arguments, refuses what is bad (one line on
// standard error, exit status 2, nothing on standard output) and hands the
// request to its mode: one state, a table, the reference data, the critical
// point, the Hugoniot or a SESAME file. A state that cannot be solved gives
// its reason and exit status 1, never numbers.
#pragma once

#include <string>
#include <vector>

#include "command/batch_streams.h"
#include "core/exit_status.h"
#include "files/file_system.h"

namespace tfion {

// Runs the command on the arguments after "eos", writing files through
// `files` and the text to `streams` (whose `out` throws a std::runtime_error
// when the output fails); returns the exit status.
ExitStatus EosCommand(const std::vector<std::string>& args, FileSystem& files,
                      const BatchStreams& streams);

// The command on the process: standard output and standard error, the
// progress line of a table when standard error is a terminal.
ExitStatus RunEosCommand(const std::vector<std::string>& args);

}  // namespace tfion
