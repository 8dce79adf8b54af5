// One mapping from the solvers' status to the public one, so that the ion
// and the cell report each kind of failure alike.
#include "api/public_status.h"

namespace tfion {

Status PublicStatus(SolveStatus status) noexcept {
  switch (status) {
    case SolveStatus::kSolved:
      return Status::kOk;
    case SolveStatus::kBadInput:
      return Status::kBadInput;
    case SolveStatus::kNoConvergence:
      return Status::kNoConvergence;
    case SolveStatus::kAccuracyNotReached:
      return Status::kAccuracyNotReached;
    case SolveStatus::kOutOfRange:
      return Status::kOutOfRange;
    case SolveStatus::kOverflow:
      return Status::kOverflow;
  }
  return Status::kNoConvergence;
}

}  // namespace tfion
