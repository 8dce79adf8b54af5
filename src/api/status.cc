// The names of the statuses, for messages and for bindings that show them,
// and which of them mean a good input without a solution.
#include <tfion/status.h>

namespace tfion {

bool IsNoSolution(Status status) noexcept {
  return status == Status::kNoConvergence || status == Status::kAccuracyNotReached ||
         status == Status::kOverflow;
}

const char* StatusName(Status status) noexcept {
  switch (status) {
    case Status::kOk:
      return "ok";
    case Status::kBadInput:
      return "bad input";
    case Status::kNoConvergence:
      return "no convergence";
    case Status::kOutOfMemory:
      return "out of memory";
    case Status::kAccuracyNotReached:
      return "accuracy not reached";
    case Status::kOutOfRange:
      return "out of range";
    case Status::kOverflow:
      return "overflow";
  }
  return "unknown status";
}

}  // namespace tfion
