// The energy's corrections beside the plain solve, in one run: Solve with
// and without SolverSettings::corrections for the neutral atom and ions
// across q (the target: within 1.5 times the plain solve), and the integral
// of phi^2 over a solved profile alone.
#include <benchmark/benchmark.h>

#include <tfion/ion.h>

#include "precise/solve_ion.h"
#include "precise/square_integral.h"

namespace tfion {
namespace {

void BM_Solve(benchmark::State& state, long double z, long double n, bool corrections) {
  SolverSettings settings;
  settings.corrections = corrections;
  for (auto _ : state) {
    const IonResult result = Solve(z, n, settings);
    benchmark::DoNotOptimize(result.quantities.corrections.corrected.value);
  }
}
BENCHMARK_CAPTURE(BM_Solve, neutral_plain, 26.0L, 26.0L, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Solve, neutral_corrected, 26.0L, 26.0L, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Solve, q0_1_plain, 26.0L, 23.4L, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Solve, q0_1_corrected, 26.0L, 23.4L, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Solve, q0_5_plain, 26.0L, 13.0L, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Solve, q0_5_corrected, 26.0L, 13.0L, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Solve, q0_9_plain, 10.0L, 1.0L, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Solve, q0_9_corrected, 10.0L, 1.0L, true)->Unit(benchmark::kMicrosecond);

void BM_SquareIntegral(benchmark::State& state, long double z, long double n) {
  const IonSolution solution = SolveIon(z, n);
  for (auto _ : state) benchmark::DoNotOptimize(SquareIntegral(solution.profile));
}
BENCHMARK_CAPTURE(BM_SquareIntegral, neutral, 26.0L, 26.0L)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SquareIntegral, q0_5, 26.0L, 13.0L)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tfion
