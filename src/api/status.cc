// The names of the statuses, for messages and for bindings that show them.
#include <tfion/status.h>

namespace tfion {

const char* StatusName(Status status) noexcept {
  switch (status) {
    case Status::kOk:
      return "ok";
    case Status::kBadInput:
      return "bad input";
    case Status::kNoSolution:
      return "no solution";
    case Status::kOutOfMemory:
      return "out of memory";
  }
  return "unknown status";
}

}  // namespace tfion
