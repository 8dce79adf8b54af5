// The equation of state's curves: the Hugoniot of 100 points from rho0 at
// 293 K up to 1e5 GPa (target: under 1 s), of aluminium, copper and
// polystyrene (a mixture), with the states it took; the critical point; and
// one state inside the liquid-vapour loop with and without the Maxwell
// construction (which solves the isotherm's coexistence for it).
#include <benchmark/benchmark.h>

#include <string>

#include <tfion/eos.h>
#include <tfion/hugoniot.h>

namespace tfion {
namespace {

void BM_Hugoniot(benchmark::State& state, const std::string& material) {
  HugoniotRequest request;
  request.material.name = material;
  Hugoniot h;
  for (auto _ : state) {
    h = SolveHugoniot(request);
    benchmark::DoNotOptimize(h.points.data());
  }
  if (h.status != Status::kOk) state.SkipWithError(h.reason.c_str());
  state.counters["points"] = static_cast<double>(h.points.size());
}
BENCHMARK_CAPTURE(BM_Hugoniot, Al, std::string("Al"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Hugoniot, Cu, std::string("Cu"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Hugoniot, CH, std::string("CH"))->Unit(benchmark::kMillisecond);

void BM_CriticalPoint(benchmark::State& state) {
  MaterialRequest request;
  request.name = "Al";
  CriticalPoint c;
  for (auto _ : state) {
    c = SolveCriticalPoint(request);
    benchmark::DoNotOptimize(c.temperatureEv);
  }
  if (c.status != Status::kOk) state.SkipWithError(c.reason.c_str());
}
BENCHMARK(BM_CriticalPoint)->Unit(benchmark::kMillisecond);

void BM_StateInTheLoop(benchmark::State& state, bool maxwell) {
  EosRequest request;
  request.material.name = "Al";
  request.material.maxwell = maxwell;
  request.density = 1.5L;
  request.temperature = 0.5L;
  EosState s;
  for (auto _ : state) {
    s = SolveEos(request);
    benchmark::DoNotOptimize(s.pressure);
  }
  if (s.status != Status::kOk) state.SkipWithError(s.reason.c_str());
}
BENCHMARK_CAPTURE(BM_StateInTheLoop, plain, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StateInTheLoop, maxwell, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tfion
