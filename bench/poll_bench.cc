// The cost of the console-event polls that run before every step, against
// one pass of the inward integration on the largest grid (NP = 16383).
//
// BM_InwardPass times a pass; BM_Poll times the poll's normal path (one
// flag test). Built with -DTFION_COUNT_POLLS (for instance
//   cmake -S . -B build-count -G Ninja -DCMAKE_CXX_FLAGS=-DTFION_COUNT_POLLS)
// the pass also reports the polls it made, and the share of the pass they
// cost: polls per pass times the time of one poll over the time of the pass.
// Built with -DTFION_POLLS_OFF the polls compile to nothing, and the time of
// BM_InwardPass there against the normal build is the polls' whole cost.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_session.h"
#include "run/run_program.h"
#include "solver/integrate_inward.h"
#include "state/step.h"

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
  BenchSession bench;
  RunState run = LargestGrid();
  IntegrationStats stats;
#ifdef TFION_COUNT_POLLS
  const long pollsBefore = gPollCount;
#endif
  for (auto _ : state) {
    IntegrateInward(run, bench.session, &stats);
    bench.out.text.clear();
  }
  const auto passes = static_cast<double>(state.iterations());
  state.counters["points"] = static_cast<double>(stats.points) / passes;
  state.counters["repetitions"] = static_cast<double>(stats.repetitions) / passes;
#ifdef TFION_COUNT_POLLS
  const double polls = static_cast<double>(gPollCount - pollsBefore) / passes;
  state.counters["polls"] = polls;
#endif
  const double pollNanoseconds = NanosecondsPerPoll(bench.session);
  state.counters["poll_ns"] = pollNanoseconds;
#ifdef TFION_COUNT_POLLS
  // The share is worked out from a pass timed here, apart from the loop
  // above, so that both figures come from the same build.
  const auto start = std::chrono::steady_clock::now();
  IntegrateInward(run, bench.session, nullptr);
  const std::chrono::duration<double, std::nano> pass = std::chrono::steady_clock::now() - start;
  state.counters["poll_share_percent"] = 100.0 * polls * pollNanoseconds / pass.count();
#endif
}
BENCHMARK(BM_InwardPass)->Unit(benchmark::kMillisecond);

void BM_Poll(benchmark::State& state) {
  BenchSession bench;
  for (auto _ : state) {
    for (int n = 0; n < 1000; ++n) PollConsoleEvents(bench.session);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Poll);

}  // namespace
}  // namespace tfion
