// One pass of the inward integration at the default and the largest grid,
// with the repetitions and power evaluations it needs per grid point.
#include <benchmark/benchmark.h>

#include "solver/integrate_inward.h"
#include "state/grid_allocation.h"
#include "support/fake_session.h"

namespace tfion {
namespace {

void BM_IntegrateInward(benchmark::State& state, float Z, float N, float x0) {
  testing::FakeSession bench;
  RunState run;
  run.Z = Z;
  run.N = N;
  run.NP = static_cast<float>(state.range(0));
  run.x0 = x0;
  AllocateGrid(run);
  IntegrationStats stats;
  for (auto _ : state) {
    IntegrateInward(run, bench.session, &stats);
    bench.out.text.clear();
  }
  const double points = static_cast<double>(stats.points);
  state.counters["repetitions/point"] = static_cast<double>(stats.repetitions) / points;
  state.counters["powers/point"] = static_cast<double>(stats.powers) / points;
  state.counters["max repetitions"] = static_cast<double>(stats.maxRepetitions);
  state.counters["guard hits"] = static_cast<double>(stats.guardHits);
}

BENCHMARK_CAPTURE(BM_IntegrateInward, neon_like_ion, 10.0f, 9.0f, 12.5f)->Arg(500)->Arg(16383);
BENCHMARK_CAPTURE(BM_IntegrateInward, heavy_ion, 80.0f, 40.0f, 3.0f)->Arg(500)->Arg(16383);
BENCHMARK_CAPTURE(BM_IntegrateInward, nearly_neutral, 20.0f, 19.99f, 40.0f)->Arg(500)->Arg(16383);

}  // namespace
}  // namespace tfion
