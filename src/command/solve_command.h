// `tfion solve`: reads the arguments, solves the ion and prints it. Bad input
// is one line on standard error with exit status 2 and nothing on standard
// output; a solution that does not converge says so with exit status 1.
#pragma once

#include <string>
#include <vector>

#include "core/exit_status.h"
#include "files/file_system.h"

namespace tfion {

// Runs the command on the arguments after "solve", writing the table and
// the plot to `files` and collecting what it prints; returns the exit
// status.
ExitStatus SolveCommand(const std::vector<std::string>& args, FileSystem& files,
                        std::string* out, std::string* err);

// The command on the process: the arguments after "solve", output to
// standard output and standard error; a failed write is kExitFailed.
ExitStatus RunSolveCommand(const std::vector<std::string>& args);

}  // namespace tfion
