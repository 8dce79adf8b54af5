// Fuzz target for the solve command's arguments: any bytes cut into
// arguments at NUL bytes, through the batch and file options and then the
// one-ion parser. No crash, no hang, and every refusal one line of printable
// ASCII; a classic request has a grid the dialogue allocates and N below Z.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "classic/classic_scheme.h"
#include "command/batch_options.h"
#include "command/solve_arguments.h"
#include "state/grid_allocation.h"
#include "support/fuzz_checks.h"

namespace {

using namespace tfion;

void Check(bool condition) { testing::FuzzCheck(condition); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> arguments = testing::FuzzArguments(data, size);
  const SplitArguments split = SplitBatchOptions(arguments);
  if (!split.error.empty()) {
    testing::FuzzCheckReason(split.error);
    return 0;
  }
  const BatchOptions& options = split.options;
  Check(options.points >= 2 && options.points <= kMaxTablePoints);
  Check(options.jobs <= kMaxJobs);
  if (options.batch) {
    Check(!options.batchPath.empty() && split.rest.empty());
    Check(options.tablePath.empty() && options.plotPath.empty());
    return 0;
  }
  Check(split.rest.size() <= arguments.size());
  const ParsedSolveArguments parsed = ParseSolveArguments(split.rest);
  for (const char c : parsed.error) Check(c >= 0x20 && c < 0x7F);
  if (parsed.error.empty() && !parsed.request.help && !parsed.request.version) {
    const SolveRequest& request = parsed.request;
    if (request.method != SolveMethod::kPrecise) {
      Check(request.intervals >= 2 && request.intervals <= kMaxLastSubscript);
      float z = 0, n = 0;
      Check(ReadClassicIon(request.zText, request.nText, &z, &n).empty() && 0 < n && n < z);
    }
    Check(parsed.request.n > 0 && parsed.request.n <= parsed.request.z);
    // 0: the format's own digits.
    Check(parsed.request.digits >= 0 && parsed.request.digits <= 21);
    Check(parsed.request.ion.z == parsed.request.z);
  }
  return 0;
}
