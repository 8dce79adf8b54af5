// The exit statuses of the program, one set for every command: the dialogue,
// --help and --version, `tfion solve` and its batch. Scripts read them, so
// each keeps its number. Unscoped on purpose: the value is the int that
// `main` returns and that a caller compares.
#pragma once

namespace tfion {

enum ExitStatus : int {
  kExitOk = 0,        // done as asked (also every end of the dialogue)
  kExitFailed = 1,    // no solution, a bad batch line, or an output that could not be written
  kExitBadInput = 2,  // the arguments or the input refused before any work
};

}  // namespace tfion
