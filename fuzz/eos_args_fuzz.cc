// Fuzz target for the equation of state command's arguments and the
// material names: any bytes cut into arguments at NUL bytes through the
// command's parser and the library's checks of its states, and the same
// bytes as one material's name. No crash, no hang, every refusal one line
// of printable ASCII, and whatever is accepted a request the library takes:
// one mode, the lists within their limits, both ends of each list a state
// that CheckEos passes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <tfion/eos.h>

#include "command/eos_arguments.h"
#include "command/eos_state_checks.h"
#include "support/fuzz_checks.h"

namespace {

using namespace tfion;

void Check(bool condition) { testing::FuzzCheck(condition); }
void CheckReason(const std::string& reason) { testing::FuzzCheckReason(reason); }

void CheckValues(const CellValues& values) {
  Check(values.count >= 1 && values.count <= kMaxCellStates);
  Check(!values.range || values.from <= values.to);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ParsedEosArguments parsed = ParseEosArguments(testing::FuzzArguments(data, size));
  const EosArguments& request = parsed.request;
  if (!parsed.error.empty()) {
    CheckReason(parsed.error);
  } else if (!request.help && !request.version) {
    Check(request.digits >= 0 && request.digits <= 21);
    Check(!request.material.name.empty() || request.mode != EosMode::kStates ||
          request.densityGiven);
    CheckValues(request.density);
    CheckValues(request.temperature);
    Check(request.mode == EosMode::kSesame || !request.materialId);
    Check(request.mode == EosMode::kHugoniot ||
          (!request.initialDensity && !request.initialTemperature && !request.pressureMax));
    if (request.mode == EosMode::kStates) {
      Check(request.densityGiven && request.temperatureGiven);
      Check(!request.Table() ||
            request.density.count * request.temperature.count <= kMaxCellStates);
      const std::string refusal = CheckEosStates(request);
      if (!refusal.empty()) {
        CheckReason(refusal);
      } else {
        Check(CheckEos(request.StateAt(request.density.from, request.temperature.from)).status ==
              Status::kOk);
        Check(CheckEos(request.StateAt(request.density.to, request.temperature.to)).status ==
              Status::kOk);
      }
    }
  }

  // The same bytes as the name of a material, at a state the model has.
  const std::string name(reinterpret_cast<const char*>(data), size);
  EosRequest state;
  state.material.name = name;
  state.density = 1.0L;
  state.temperature = 1.0L;
  const InputCheck check = CheckEos(state);
  if (check.status != Status::kOk) CheckReason(check.reason);
  return 0;
}
