// Fuzz target for batch input: any bytes cut into lines in pieces of any
// size. No crash, no hang, and every refusal a clear message: a non-empty
// reason in printable ASCII, short enough for a few terminal lines.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "batch/batch_input.h"
#include "batch/batch_line.h"
#include "support/fuzz_checks.h"

namespace {

using namespace tfion;

void Check(bool condition) { testing::FuzzCheck(condition); }
void CheckReason(const std::string& reason) { testing::FuzzCheckReason(reason); }

void CheckEntry(const BatchLine& line) {
  Check(line.kind != BatchLine::Kind::kEmpty);
  if (line.kind == BatchLine::Kind::kBad) {
    CheckReason(line.reason);
  } else {
    const IonInput& ion = line.ion;
    Check(std::isfinite(ion.z) && std::isfinite(ion.n));
    Check(ion.z > 0 && ion.n > 0 && ion.n <= ion.z);
    Check(ion.q >= 0 && ion.q <= 1 && ion.oneMinusQ > 0 && ion.oneMinusQ <= 1);
    Check(!line.echo.z.empty() && !line.echo.n.empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The whole input as one line.
  const BatchLine one = ParseBatchLine(bytes.substr(0, bytes.find('\n')));
  if (one.kind != BatchLine::Kind::kEmpty) CheckEntry(one);

  // As a batch, fed in pieces whose size the first byte picks; the same
  // entries whatever the pieces.
  const std::size_t piece = size > 0 ? 1 + data[0] % 64 : 1;
  BatchSplitter pieces;
  for (std::size_t at = 0; at < size; at += piece) pieces.Feed(bytes.substr(at, piece));
  pieces.Finish();
  BatchSplitter whole;
  whole.Feed(bytes);
  whole.Finish();
  Check(pieces.Entries().size() == whole.Entries().size());
  std::size_t lastLine = 0;
  for (std::size_t k = 0; k < whole.Entries().size(); ++k) {
    const BatchEntry& entry = whole.Entries()[k];
    Check(entry.lineNumber > lastLine);
    lastLine = entry.lineNumber;
    Check(entry.lineNumber == pieces.Entries()[k].lineNumber);
    Check(entry.line.reason == pieces.Entries()[k].line.reason);
    CheckEntry(entry.line);
  }
  return 0;
}
