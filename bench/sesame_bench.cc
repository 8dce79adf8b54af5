// The default SESAME table (81 densities by 66 temperatures and its cold
// row: 5346 states) of an element and of a compound, built on 1, 2, 4 and 6
// threads (target: under 10 s on one, in proportion less on more), and its
// text made from the tables alone. Real (wall) time is what a user waits.
#include <benchmark/benchmark.h>

#include <tfion/sesame.h>

#include "writers/sesame_text.h"

namespace tfion {
namespace {

void BM_SesameTables(benchmark::State& state, const char* material) {
  SesameRequest request;
  request.material.name = material;
  request.threads = static_cast<unsigned>(state.range(0));
  SesameTables tables;
  for (auto _ : state) {
    tables = BuildSesameTables(request);
    benchmark::DoNotOptimize(tables.total.pressure.data());
  }
  if (tables.status != Status::kOk) state.SkipWithError(tables.reason.c_str());
  state.counters["states"] =
      static_cast<double>(tables.densities.size() * tables.temperaturesEv.size());
}

void BM_SesameText(benchmark::State& state) {
  SesameRequest request;
  request.material.name = "Al";
  const SesameTables tables = BuildSesameTables(request);
  SesameLayout layout;
  layout.materialId = 13000;
  layout.date = 10327;
  for (auto _ : state) {
    const SesameText text = FormatSesame(tables, layout);
    benchmark::DoNotOptimize(text.text.data());
  }
}

BENCHMARK_CAPTURE(BM_SesameTables, Al, "Al")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(6)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_SesameTables, Au, "Au")
    ->Arg(1)
    ->Arg(6)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_SesameTables, CH, "CH")
    ->Arg(1)
    ->Arg(6)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_SesameText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tfion
