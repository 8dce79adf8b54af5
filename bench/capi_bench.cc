// The C interface's own cost: the same ions solved through tfion_solve (and
// its long double twin) and through the C++ Solve it wraps, one after the
// other in each iteration. The C call adds the copy into its struct and the
// status and reason; it should be lost in the solve itself (within 5%).
#include <benchmark/benchmark.h>

#include <tfion/c.h>
#include <tfion/ion.h>

namespace tfion {
namespace {

// Ions across the range: highly ionised, moderately, nearly neutral, neutral.
constexpr double kIons[][2] = {{26, 20}, {92, 60}, {6, 1}, {50, 49.5}, {79, 79}};

void BM_IonsThroughCxx(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& ion : kIons) {
      const IonResult result =
          Solve(static_cast<long double>(ion[0]), static_cast<long double>(ion[1]));
      benchmark::DoNotOptimize(result.quantities.energy.value);
    }
  }
}
BENCHMARK(BM_IonsThroughCxx)->Unit(benchmark::kMicrosecond);

void BM_IonsThroughC(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& ion : kIons) {
      tfion_ion out;
      char reason[128];
      const int status = tfion_solve(ion[0], ion[1], &out, nullptr, reason, sizeof reason);
      benchmark::DoNotOptimize(status);
      benchmark::DoNotOptimize(out.energy.value);
    }
  }
}
BENCHMARK(BM_IonsThroughC)->Unit(benchmark::kMicrosecond);

void BM_IonsThroughCLongDouble(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& ion : kIons) {
      tfion_ion_l out;
      char reason[128];
      const int status = tfion_solve_l(ion[0], ion[1], &out, nullptr, reason, sizeof reason);
      benchmark::DoNotOptimize(status);
      benchmark::DoNotOptimize(out.energy.value);
    }
  }
}
BENCHMARK(BM_IonsThroughCLongDouble)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tfion
