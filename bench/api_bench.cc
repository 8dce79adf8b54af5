// The public API's own cost: Solve beside the solver call it wraps (the
// copy into the public types and the shared profile handle), and the
// profile evaluated over an array of a million points, in long double and
// in double, as bindings call it; and the reading of a request alone, from
// texts and from an extended value whose exact decimal is long, beside it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include <tfion/cell.h>
#include <tfion/ion.h>
#include <tfion/request.h>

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

void BM_ReadAnIonRequestOfTexts(benchmark::State& state) {
  IonRequest ion;
  ion.z = TextNumber("26");
  ion.n = TextNumber("20");
  for (auto _ : state) benchmark::DoNotOptimize(CheckIon(ion).status);
}
BENCHMARK(BM_ReadAnIonRequestOfTexts)->Unit(benchmark::kMicrosecond);

void BM_ReadAnIonRequestOfAnExtendedValue(benchmark::State& state) {
  IonRequest ion;
  ion.z = 26.0L;
  ion.n = 26.0L - std::ldexp(1.0L, -50);  // 50 binary digits after the point
  for (auto _ : state) benchmark::DoNotOptimize(CheckIon(ion).status);
}
BENCHMARK(BM_ReadAnIonRequestOfAnExtendedValue)->Unit(benchmark::kMicrosecond);

void BM_ReadACellRequestOfTexts(benchmark::State& state) {
  CellRequest cell;
  cell.z = TextNumber("13");
  cell.density = TextNumber("2.7");
  cell.molarMass = TextNumber("26.9815385");
  cell.temperature = TextNumber("10");
  for (auto _ : state) benchmark::DoNotOptimize(CheckCell(cell).status);
}
BENCHMARK(BM_ReadACellRequestOfTexts)->Unit(benchmark::kMicrosecond);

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
