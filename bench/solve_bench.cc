// Solving one ion at once: the time per ion across the degree of ionisation
// (down to q = 1e-12 and up to 1 - 1e-12), for the neutral atom, and over a
// sweep of the whole range of q (the target is under 0.3 ms per ion), with
// the shots and steps it took.
#include <benchmark/benchmark.h>

#include "precise/solve_ion.h"

namespace tfion {
namespace {

void BM_SolveIon(benchmark::State& state, long double z, long double n) {
  int shots = 0, steps = 0;
  for (auto _ : state) {
    const IonSolution solution = SolveIon(z, n);
    benchmark::DoNotOptimize(solution.quantities.energy);
    shots = solution.quantities.shots;
    steps = solution.quantities.steps;
  }
  state.counters["shots"] = shots;
  state.counters["steps/shot"] = steps;
}
BENCHMARK_CAPTURE(BM_SolveIon, q0_001, 120.0L, 119.88L)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SolveIon, q0_1, 26.0L, 23.4L)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SolveIon, q0_5, 26.0L, 13.0L)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SolveIon, q0_9, 10.0L, 1.0L)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SolveIon, q0_999, 120.0L, 0.12L)->Unit(benchmark::kMicrosecond);
// Far outside the usual range, where the first guess follows the limits q -> 0 and q -> 1.
BENCHMARK_CAPTURE(BM_SolveIon, q1e_6, 1.0L, 1.0L - 1e-6L)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SolveIon, q1e_9, 1.0L, 1.0L - 1e-9L)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SolveIon, q1e_12, 1.0L, 1.0L - 1e-12L)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SolveIon, q1_minus_1e_12, 1.0L, 1e-12L)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SolveIon, neutral, 26.0L, 26.0L)->Unit(benchmark::kMicrosecond);

// Every ion Z = 1..120, N = 1..Z in turn: the mean time per ion.
void BM_SolveIonTable(benchmark::State& state) {
  long long ions = 0;
  for (auto _ : state) {
    for (int z = 1; z <= 120; z += 7) {
      for (int n = 1; n <= z; ++n) {
        const IonSolution solution = SolveIon(z, n);
        benchmark::DoNotOptimize(solution.quantities.energy);
        ++ions;
      }
    }
  }
  state.counters["ions/s"] =
      benchmark::Counter(static_cast<double>(ions), benchmark::Counter::kIsRate);
  state.counters["us/ion"] = benchmark::Counter(
      static_cast<double>(ions), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SolveIonTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tfion
