// Runs the real tfion binary with command-line arguments, standard input from
// a given text and standard output and standard error collected apart, for
// the end-to-end tests of the command-line solver.
#pragma once

#include <string>
#include <vector>

namespace tfion::testing {

struct CommandRun {
  std::string out;  // standard output
  std::string err;  // standard error
  int exitCode = -1;
};

// args follow the program name; the child runs in a fresh temporary directory
// with only PATH in its environment.
CommandRun RunCommand(const std::vector<std::string>& args, const std::string& input = "");

}  // namespace tfion::testing
