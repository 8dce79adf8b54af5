// A shell command run for a test (a reference script, a checker), with what
// it printed on standard output and standard error together.
#pragma once

#include <string>

namespace tfion::testing {

struct ShellRun {
  int exitCode = -1;   // -1 when it could not be run or did not exit
  std::string output;  // standard output and standard error
};

ShellRun RunShell(const std::string& command);

}  // namespace tfion::testing
