// The parts of the equation of state that are not the cell: the Cowan ions in
// the solid (the Debye function by its series or by exponential sums) and in
// the fluid, the bonding term, and reading a material's name, each against
// the cell's cost of about a millisecond a state (their share of a state).
#include <benchmark/benchmark.h>

#include "cell/cell_units.h"
#include "eos/bonding.h"
#include "eos/cowan_ions.h"
#include "eos/material.h"

namespace tfion {
namespace {

constexpr long double kAluminium = 26.9815384L;

void BM_CowanIons(benchmark::State& state, long double density, long double temperatureEv) {
  const long double temperature = temperatureEv / kHartreeEv;
  IonParts parts;
  for (auto _ : state) {
    parts = CowanIons(13.0L, kAluminium, density, temperature);
    benchmark::DoNotOptimize(parts.freeEnergy);
  }
  state.counters["solid"] = parts.solid ? 1 : 0;
}
// Al at rho0: u = theta / T of 13 (exponential sums), 0.5 (series), and the fluid.
BENCHMARK_CAPTURE(BM_CowanIons, Al_solid_cold, 2.7L, 0.0027L)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_CowanIons, Al_solid_warm, 2.7L, 0.07L)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_CowanIons, Al_fluid, 2.7L, 10.0L)->Unit(benchmark::kNanosecond);

void BM_BondingTerm(benchmark::State& state) {
  const long double gpa = GpaPerAtomicPressure();
  const BondingFit fit = FitBonding(2.7L, kAluminium, 95.187L / gpa, 228.65L / gpa, 72.2L / gpa);
  long double density = 2.7L;
  for (auto _ : state) {
    const BondingParts parts = BondingTerm(fit, density);
    benchmark::DoNotOptimize(parts.pressure);
  }
}
BENCHMARK(BM_BondingTerm)->Unit(benchmark::kNanosecond);

void BM_ReadMaterial(benchmark::State& state, const char* name) {
  for (auto _ : state) {
    const Material m = ReadMaterial(name);
    benchmark::DoNotOptimize(m.referenceDensity);
  }
}
BENCHMARK_CAPTURE(BM_ReadMaterial, Al, "Al")->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_ReadMaterial, C1H1_38, "C1H1.38")->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_ReadMaterial, SiO2, "SiO2")->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace tfion
