// `tfion solve`: reads the arguments, solves the ion and prints it. Bad input
// is one line on standard error with exit status 2 and nothing on standard
// output; a solution that does not converge says so with exit status 1.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/exit_status.h"
#include "files/file_system.h"

namespace tfion {

// Where the command's output goes.
struct SolveStreams {
  // Standard output: returns 0, or the errno of the write that failed.
  std::function<int(std::string_view)> out;
  std::function<void(std::string_view)> err;  // standard error
  // Standard error is a terminal of its own: a table that takes longer than
  // half a second shows its progress line there, on the clock `now`
  // (seconds on a steady clock).
  bool progress = false;
  std::function<double()> now;
};

// Runs the command on the arguments after "solve", writing the table and
// the plot to `files` (or to standard output for "-"); returns the exit
// status.
ExitStatus SolveCommand(const std::vector<std::string>& args, FileSystem& files,
                        const SolveStreams& streams);

// The command on the process: the arguments after "solve", output to
// standard output and standard error; a failed write is kExitFailed.
ExitStatus RunSolveCommand(const std::vector<std::string>& args);

}  // namespace tfion
