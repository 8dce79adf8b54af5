// `tfion solve`: reads the arguments, solves the ion and prints it. Bad input
// is one line on standard error with exit status 2 and nothing on standard
// output; a solution that does not converge says so with exit status 1.
#pragma once

#include <string>
#include <vector>

#include "files/file_system.h"

namespace tfion {

inline constexpr int kSolveBadInput = 2;
inline constexpr int kSolveFailed = 1;

// Runs the command on the arguments after "solve", writing the table and
// the plot to `files` and collecting what it prints; returns the exit
// status.
int SolveCommand(const std::vector<std::string>& args, FileSystem& files, std::string* out,
                 std::string* err);

// The command on the process: the arguments after "solve", output to
// standard output and standard error; a failed write is a failure (status 1).
int RunSolveCommand(const std::vector<std::string>& args);

}  // namespace tfion
