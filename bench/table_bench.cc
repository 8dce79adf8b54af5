// The universal table against More's fit, side by side: the time of one
// state, over 4096 states spread through the table's range (Z 1-120,
// 1e-6-1e4 g/cm^3, A/Z 1-3, T 1e-3-1e5 eV, one in eight at T = 0), and at
// one state repeated (targets: under 100 ns a state, at most twice the fit).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "cell/cell_units.h"
#include "cell/more_fit.h"
#include "table/universal_cell.h"

namespace tfion {
namespace {

struct State {
  long double fitZ, density, molarMass, temperatureEv;  // as the fit takes them
  double z, radius, temperature;  // Z, bohr and hartree, as the table takes them
};

std::vector<State> States() {
  std::mt19937_64 random(29);
  const auto uniform = [&] { return static_cast<double>(random() >> 11) * 0x1p-53; };
  std::vector<State> states(4096);
  for (std::size_t i = 0; i < states.size(); ++i) {
    State& s = states[i];
    s.z = 1.0 + 119.0 * uniform();
    s.fitZ = static_cast<long double>(s.z);
    s.density = static_cast<long double>(std::pow(10.0, -6.0 + 10.0 * uniform()));
    s.molarMass = s.fitZ * static_cast<long double>(1.0 + 2.0 * uniform());
    s.temperatureEv =
        i % 8 == 0 ? 0.0L : static_cast<long double>(std::pow(10.0, -3.0 + 8.0 * uniform()));
    s.radius = static_cast<double>(CellRadiusFromDensity(s.density, s.molarMass));
    s.temperature = static_cast<double>(s.temperatureEv / kHartreeEv);
  }
  return states;
}

void PerState(benchmark::State& state, std::size_t count) {
  state.counters["ns/state"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TableLookup(benchmark::State& state) {
  const std::vector<State> states = States();
  for (auto _ : state)
    for (const State& s : states) {
      const TableCell cell = LookupCell(s.z, s.radius, s.temperature);
      benchmark::DoNotOptimize(cell.zstar);
      benchmark::DoNotOptimize(cell.pressure);
    }
  PerState(state, states.size());
}
BENCHMARK(BM_TableLookup)->Unit(benchmark::kMicrosecond);

void BM_MoreFit(benchmark::State& state) {
  const std::vector<State> states = States();
  for (auto _ : state)
    for (const State& s : states)
      benchmark::DoNotOptimize(MoreIonization(s.fitZ, s.density, s.molarMass, s.temperatureEv));
  PerState(state, states.size());
}
BENCHMARK(BM_MoreFit)->Unit(benchmark::kMicrosecond);

// One state over and over: aluminium at 2.7 g/cm^3 and 10 eV.
void BM_TableLookupAluminium(benchmark::State& state) {
  const double radius = static_cast<double>(CellRadiusFromDensity(2.7L, 26.9815385L));
  double z = 13.0, t = 10.0 / static_cast<double>(kHartreeEv);
  for (auto _ : state) {
    benchmark::DoNotOptimize(z);
    const TableCell cell = LookupCell(z, radius, t);
    benchmark::DoNotOptimize(cell.zstar);
  }
}
BENCHMARK(BM_TableLookupAluminium);

void BM_MoreFitAluminium(benchmark::State& state) {
  long double z = 13.0L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(z);
    benchmark::DoNotOptimize(MoreIonization(z, 2.7L, 26.9815385L, 10.0L));
  }
}
BENCHMARK(BM_MoreFitAluminium);

}  // namespace
}  // namespace tfion
