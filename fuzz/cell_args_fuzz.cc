// Fuzz target for the cell command's arguments and its batch lines: any
// bytes cut into arguments at NUL bytes through the cell's parser, and the
// same bytes cut into lines as a batch of cells. No crash, no hang, every
// refusal one line of printable ASCII, and whatever is accepted a state the
// library takes: ranges within their limits, their values between their
// ends, every batch line's cell passing the library's checks.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <tfion/cell.h>

#include "batch/batch_input.h"
#include "batch/cell_batch_line.h"
#include "command/cell_arguments.h"
#include "support/fuzz_checks.h"

namespace {

using namespace tfion;

void Check(bool condition) { testing::FuzzCheck(condition); }
void CheckReason(const std::string& reason) { testing::FuzzCheckReason(reason); }

void CheckValues(const CellValues& values, bool linear) {
  Check(values.count >= 1 && values.count <= kMaxCellStates);
  if (!values.range) return;
  Check(values.from <= values.to);
  // The list of a huge range is not made: it would only cost time.
  if (values.count > 4096) return;
  const std::vector<long double> list = CellValueList(values, linear);
  Check(list.size() == values.count && list.front() == values.from);
  for (const long double value : list) {
    Check(std::isfinite(value));
    // Rounding may step a hair past an end; far out in the exponent range
    // the logarithm's rounding grows, and values below it may round to 0.
    if (values.from > 1e-4000L && values.to < 1e4000L) {
      Check(value >= values.from * (1 - 1e-12L) && value <= values.to * (1 + 1e-12L));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ParsedCellArguments parsed = ParseCellArguments(testing::FuzzArguments(data, size));
  const CellArguments& request = parsed.request;
  if (!parsed.error.empty()) {
    CheckReason(parsed.error);
  } else if (!request.help && !request.version) {
    Check(request.digits >= 0 && request.digits <= 21);
    if (request.batchPath.empty()) {
      Check(CheckCell(request.state).status == Status::kOk);
      CheckValues(request.density, request.linearDensity);
      CheckValues(request.temperature, request.linearTemperature);
      Check(request.density.count * request.temperature.count <= kMaxCellStates);
      Check(request.plotPath.empty() || request.temperature.range);
    }
  }

  // The same bytes as a batch of cells.
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  BatchSplitter splitter([](std::size_t, std::string_view text, const std::string& refusal) {
    if (!refusal.empty()) {
      CheckReason(refusal);
      return;
    }
    const CellBatchLine line = ParseCellBatchLine(text);
    if (line.kind == CellBatchLine::Kind::kBad) CheckReason(line.reason);
    if (line.kind == CellBatchLine::Kind::kCell) {
      Check(CheckCell(line.input).status == Status::kOk);
    }
  });
  splitter.Feed(bytes);
  splitter.Finish();
  return 0;
}
