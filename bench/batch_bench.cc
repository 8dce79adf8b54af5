// The batch of every ion Z = 1..120, N = 1..Z (7,260 ions), solved and
// written as CSV rows to a discarding sink, on 1, 2, 4, 8 and all cores.
// The target is the whole batch in under 1.5 s on one core, and a speed-up
// close to the number of cores.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "batch/batch_input.h"
#include "batch/batch_ion_row.h"
#include "batch/batch_run.h"
#include "platform/ordered_run.h"

namespace {

using namespace tfion;

std::vector<BatchEntry> EveryIon() {
  std::string text;
  for (int z = 1; z <= 120; ++z) {
    for (int n = 1; n <= z; ++n) text += std::to_string(z) + " " + std::to_string(n) + "\n";
  }
  BatchSplitter splitter;
  splitter.Feed(text);
  splitter.Finish();
  return splitter.TakeEntries();
}

void BM_EveryIon(benchmark::State& state) {
  static const std::vector<BatchEntry> entries = EveryIon();
  std::size_t bytes = 0;
  BatchSettings settings;
  settings.sourceName = "bench";
  settings.jobs = static_cast<unsigned>(state.range(0));
  settings.header = BatchCsvHeader();
  settings.row = BatchCsvRow;
  settings.out = [&](std::string_view text) { bytes += text.size(); };
  settings.err = [&](std::string_view) { state.SkipWithError("an ion was not solved"); };
  for (auto _ : state) {
    const BatchSummary summary = RunBatch(entries, settings);
    benchmark::DoNotOptimize(summary.rows);
  }
  state.counters["ions"] = static_cast<double>(entries.size());
  state.counters["us_per_ion"] = benchmark::Counter(
      static_cast<double>(entries.size()) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_EveryIon)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(static_cast<int>(DefaultJobCount()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

}  // namespace
