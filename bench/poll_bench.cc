// The cost of the console-event polls that run before every step, against
// one pass of the inward integration on the largest grid (NP = 16383).
//
// BM_InwardPass times a pass and reports poll_ns, the time of one poll on
// its normal path, measured beside it; BM_Poll times that path alone (one
// flag test). The polls' share of a pass is their number, one per step
// boundary, times poll_ns over the time of the pass.
#include <benchmark/benchmark.h>

#include <chrono>

#include "solver/integrate_inward.h"
#include "state/grid_allocation.h"
#include "state/step.h"
#include "support/fake_session.h"

namespace tfion {
namespace {

RunState LargestGrid() {
  RunState run;
  run.Z = 10;
  run.N = 9;
  run.NP = 16383;
  run.x0 = 13;
  AllocateGrid(run);
  return run;
}

// Nanoseconds of one poll on its normal path, timed over many polls.
double NanosecondsPerPoll(Session& session) {
  constexpr long kPolls = 50'000'000;
  const auto start = std::chrono::steady_clock::now();
  for (long n = 0; n < kPolls; ++n) PollConsoleEvents(session);
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / kPolls;
}

void BM_InwardPass(benchmark::State& state) {
  testing::FakeSession bench;
  RunState run = LargestGrid();
  IntegrationStats stats;
  for (auto _ : state) {
    IntegrateInward(run, bench.session, &stats);
    bench.out.text.clear();
  }
  const auto passes = static_cast<double>(state.iterations());
  state.counters["points"] = static_cast<double>(stats.points) / passes;
  state.counters["repetitions"] = static_cast<double>(stats.repetitions) / passes;
  const double pollNanoseconds = NanosecondsPerPoll(bench.session);
  state.counters["poll_ns"] = pollNanoseconds;
}
BENCHMARK(BM_InwardPass)->Unit(benchmark::kMillisecond);

void BM_Poll(benchmark::State& state) {
  testing::FakeSession bench;
  for (auto _ : state) {
    for (int n = 0; n < 1000; ++n) PollConsoleEvents(bench.session);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Poll);

}  // namespace
}  // namespace tfion
