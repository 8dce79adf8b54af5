// The public API's own cost: Solve beside the solver call it wraps (the
// copy into the public types and the shared profile handle), and the
// profile evaluated over an array of a million points, in long double and
// in double, as bindings call it.
#include <benchmark/benchmark.h>

#include <vector>

#include <tfion/ion.h>

#include "precise/solve_ion.h"

namespace tfion {
namespace {

void BM_SolveIonDirect(benchmark::State& state) {
  for (auto _ : state) {
    const IonSolution solution = SolveIon(26.0L, 20.0L);
    benchmark::DoNotOptimize(solution.quantities.energy);
  }
}
BENCHMARK(BM_SolveIonDirect)->Unit(benchmark::kMicrosecond);

void BM_SolveThroughTheApi(benchmark::State& state) {
  for (auto _ : state) {
    const IonResult result = Solve(26.0L, 20.0L);
    benchmark::DoNotOptimize(result.quantities.energy.value);
  }
}
BENCHMARK(BM_SolveThroughTheApi)->Unit(benchmark::kMicrosecond);

template <typename Number>
void BM_PhiOnAMillionPoints(benchmark::State& state) {
  const IonResult ion = Solve(26.0L, 20.0L);
  constexpr std::size_t kPoints = 1000000;
  std::vector<Number> x(kPoints), phi(kPoints);
  const long double x0 = ion.profile.X0();
  for (std::size_t i = 0; i < kPoints; ++i) {
    x[i] = static_cast<Number>(x0 * static_cast<long double>(i) / kPoints);
  }
  for (auto _ : state) {
    ion.profile.Evaluate(ProfileField::kPhi, x.data(), phi.data(), kPoints);
    benchmark::DoNotOptimize(phi.data());
  }
  state.counters["points/s"] = benchmark::Counter(static_cast<double>(kPoints),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PhiOnAMillionPoints<long double>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhiOnAMillionPoints<double>)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tfion
