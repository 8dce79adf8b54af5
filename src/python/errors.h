// How the module reports a call that did not succeed: the library's status
// becomes a Python exception carrying the library's one-line reason.
#pragma once

#include <stdexcept>
#include <string>

#include <tfion/status.h>

namespace tfion::python {

// Thrown for kNoSolution; Python sees tfion.NoSolutionError (a RuntimeError).
class NoSolution : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws what Python sees as ValueError (kBadInput), tfion.NoSolutionError
// (kNoSolution) or MemoryError (kOutOfMemory), with the reason; status is not kOk.
[[noreturn]] void RaiseFor(Status status, const std::string& reason);

}  // namespace tfion::python
