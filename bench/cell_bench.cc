// The Thomas-Fermi cell: the CPU time of one state at T = 0 and at T > 0
// (targets: 0.3 ms and 1 ms), across cold and hot, dilute and dense cells,
// with the shots and right-side evaluations it took; beside each state, the
// same state with its response (the derivatives by T and R; target: at most
// twice the cell); the same states with the quantum and exchange correction,
// through the public API, plain and corrected side by side (target: at most
// twice the plain cost); and a whole 41 x 41 table of aluminium, density
// 1e-4 .. 1e4 g/cm^3 by temperature 0.01 .. 1e5 eV (target: under 2 s on one
// core).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include <tfion/cell.h>

#include "cell/cell_response.h"
#include "cell/cell_solver.h"
#include "cell/cell_units.h"

namespace tfion {
namespace {

constexpr long double kAluminium = 26.9815385L;
constexpr long double kGold = 196.96657L;

void BM_Cell(benchmark::State& state, long double z, long double molarMass, long double density,
             long double temperatureEv) {
  const long double radius = CellRadiusFromDensity(density, molarMass);
  const long double temperature = temperatureEv / kHartreeEv;
  CellResult result;
  for (auto _ : state) {
    result = SolveAtomicCell(z, radius, temperature);
    benchmark::DoNotOptimize(result.freeEnergy);
  }
  if (result.status != SolveStatus::kSolved) state.SkipWithError(result.reason.c_str());
  state.counters["shots"] = result.shots;
  state.counters["evaluations"] = result.evaluations;
  state.counters["error"] = static_cast<double>(result.relativeError);
}
// The cell with its response (the derivatives by T and R).
void BM_CellWithResponse(benchmark::State& state, long double z, long double molarMass,
                         long double density, long double temperatureEv) {
  const long double radius = CellRadiusFromDensity(density, molarMass);
  const long double temperature = temperatureEv / kHartreeEv;
  CellWithResponse result;
  for (auto _ : state) {
    result = SolveCellWithResponse(z, radius, temperature);
    benchmark::DoNotOptimize(result.response.heatCapacity);
  }
  if (result.response.status != SolveStatus::kSolved) {
    state.SkipWithError(result.response.reason.c_str());
  }
  state.counters["error"] = static_cast<double>(result.response.relativeError);
}

struct CellState {
  const char* name;
  long double z, molarMass, density, temperatureEv;
};
constexpr CellState kStates[] = {
    // T = 0.
    {"Al_solid_cold", 13.0L, kAluminium, 2.7L, 0.0L},
    {"Al_dilute_cold", 13.0L, kAluminium, 1e-4L, 0.0L},
    {"Au_1e_3_cold", 79.0L, kGold, 1e-3L, 0.0L},
    {"Au_1e4_cold", 79.0L, kGold, 1e4L, 0.0L},
    // T > 0.
    {"Al_solid_10eV", 13.0L, kAluminium, 2.7L, 10.0L},
    {"Al_dilute_1eV", 13.0L, kAluminium, 1e-4L, 1.0L},
    {"Al_hot_thin_1e4eV", 13.0L, kAluminium, 1e-3L, 1e4L},
    {"Au_1000_10eV", 79.0L, kGold, 1000.0L, 10.0L},
    {"Au_1e_3_1eV", 79.0L, kGold, 1e-3L, 1.0L},
    {"Au_1e_4_1e5eV", 79.0L, kGold, 1e-4L, 1e5L},
    // Far below the Fermi energy: the cold cell with its thermal terms (one
    // cold solve and two shots for the entropy).
    {"Al_solid_1e_300eV", 13.0L, kAluminium, 2.7L, 1e-300L},
};

// Each state alone, then with its response, side by side.
bool RegisterCellStates() {
  for (const CellState& c : kStates) {
    benchmark::RegisterBenchmark((std::string("BM_Cell/") + c.name).c_str(), BM_Cell, c.z,
                                 c.molarMass, c.density, c.temperatureEv)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("BM_CellWithResponse/") + c.name).c_str(),
                                 BM_CellWithResponse, c.z, c.molarMass, c.density, c.temperatureEv)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}
const bool kRegistered = RegisterCellStates();

// One state through SolveCell, plain or with its correction (and its
// verdict), in turns so that the two see the same load.
void BM_PublicCell(benchmark::State& state, long double z, long double molarMass,
                   long double density, long double temperatureEv, bool corrections) {
  CellRequest request = CellOfDensity(z, density, molarMass, temperatureEv);
  request.corrections = corrections;
  tfion::CellState result;
  for (auto _ : state) {
    result = SolveCell(request);
    benchmark::DoNotOptimize(result.freeEnergy.value);
  }
  if (result.status != Status::kOk) state.SkipWithError(result.reason.c_str());
}
#define TFION_SIDE_BY_SIDE(name, ...)                                   \
  BENCHMARK_CAPTURE(BM_PublicCell, name##_plain, __VA_ARGS__, false)    \
      ->Unit(benchmark::kMicrosecond);                                  \
  BENCHMARK_CAPTURE(BM_PublicCell, name##_corrected, __VA_ARGS__, true) \
      ->Unit(benchmark::kMicrosecond)
TFION_SIDE_BY_SIDE(Al_solid_cold, 13.0L, kAluminium, 2.7L, 0.0L);
TFION_SIDE_BY_SIDE(Au_1e4_cold, 79.0L, kGold, 1e4L, 0.0L);
TFION_SIDE_BY_SIDE(Al_solid_10eV, 13.0L, kAluminium, 2.7L, 10.0L);
TFION_SIDE_BY_SIDE(Al_dilute_1eV, 13.0L, kAluminium, 1e-4L, 1.0L);
TFION_SIDE_BY_SIDE(Al_hot_thin_1e4eV, 13.0L, kAluminium, 1e-3L, 1e4L);
TFION_SIDE_BY_SIDE(Au_1000_10eV, 79.0L, kGold, 1000.0L, 10.0L);
TFION_SIDE_BY_SIDE(Au_1000_100eV, 79.0L, kGold, 1000.0L, 100.0L);
TFION_SIDE_BY_SIDE(Au_1e_4_1e5eV, 79.0L, kGold, 1e-4L, 1e5L);
TFION_SIDE_BY_SIDE(Al_solid_1e_300eV, 13.0L, kAluminium, 2.7L, 1e-300L);
#undef TFION_SIDE_BY_SIDE

// The 41 x 41 table of aluminium, density outer and temperature inner, both
// spaced evenly in the logarithm.
void BM_CellTable(benchmark::State& state) {
  constexpr int kCount = 41;
  long long states = 0, evaluations = 0;
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) {
      const long double density = std::pow(10.0L, -4.0L + 8.0L * i / (kCount - 1));
      const long double radius = CellRadiusFromDensity(density, kAluminium);
      for (int j = 0; j < kCount; ++j) {
        const long double temperatureEv = std::pow(10.0L, -2.0L + 7.0L * j / (kCount - 1));
        const CellResult result = SolveAtomicCell(13.0L, radius, temperatureEv / kHartreeEv);
        if (result.status != SolveStatus::kSolved) state.SkipWithError(result.reason.c_str());
        benchmark::DoNotOptimize(result.freeEnergy);
        ++states;
        evaluations += result.evaluations;
      }
    }
  }
  state.counters["us/state"] = benchmark::Counter(
      static_cast<double>(states), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["evaluations/state"] =
      static_cast<double>(evaluations) / static_cast<double>(states);
}
BENCHMARK(BM_CellTable)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace tfion
