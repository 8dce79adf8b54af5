// The checks of the states through the library's CheckEos, so that the
// command refuses exactly what the library would, in the same words.
#include "command/eos_state_checks.h"

namespace tfion {

std::string CheckEosStates(const EosArguments& request) {
  if (request.mode != EosMode::kStates) return "";
  for (const bool last : {false, true}) {
    const EosRequest state =
        request.StateAt(last ? request.density.to : request.density.from,
                        last ? request.temperature.to : request.temperature.from);
    const InputCheck check = CheckEos(state, EosCommandNames());
    if (check.status != Status::kOk) return check.reason;
  }
  return "";
}

}  // namespace tfion
