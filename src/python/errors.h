// How the module reports a call that did not succeed: the library's status
// becomes a Python exception carrying the library's one-line reason.
#pragma once

#include <stdexcept>
#include <string>

#include <tfion/status.h>

namespace tfion::python {

// Thrown for a status IsNoSolution names; Python sees tfion.NoSolutionError
// (a RuntimeError) whose `status` attribute is the status's name ("no
// convergence", "accuracy not reached", "overflow").
class NoSolution : public std::runtime_error {
 public:
  NoSolution(Status status, const std::string& reason)
      : std::runtime_error(reason), status_(status) {}
  Status status() const noexcept { return status_; }

 private:
  Status status_;
};

// Throws what Python sees as ValueError (kBadInput, kOutOfRange),
// tfion.NoSolutionError (kNoConvergence, kAccuracyNotReached, kOverflow) or
// MemoryError (kOutOfMemory), with the reason; status is not kOk.
[[noreturn]] void RaiseFor(Status status, const std::string& reason);

}  // namespace tfion::python
