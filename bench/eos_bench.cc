// The equation of state beside the cell it stands on at the same states:
// SolveCell (no derivatives), SolveEos (which fits the bonding term first) and
// the model made ready once and solved at the state, as SolveEosMany does
// (target: at most twice the cell), for an element and for a compound (two
// cells per Newton step of the pressure balance).
#include <benchmark/benchmark.h>

#include <tfion/cell.h>
#include <tfion/eos.h>

#include "api/eos_rules.h"
#include "api/eos_state.h"
#include "eos/eos_model.h"

namespace tfion {
namespace {

constexpr long double kAluminium = 26.9815385L;

void BM_Cell(benchmark::State& state, long double density, long double temperatureEv) {
  CellRequest request;
  request.z = 13.0L;
  request.density = density;
  request.molarMass = kAluminium;
  request.temperature = temperatureEv;
  CellState result;
  for (auto _ : state) {
    result = SolveCell(request);
    benchmark::DoNotOptimize(result.pressure.value);
  }
  if (result.status != Status::kOk) state.SkipWithError(result.reason.c_str());
}

EosRequest Request(const char* material, long double density, long double temperatureEv) {
  EosRequest request;
  request.material.name = material;
  request.density = density;
  request.temperature = temperatureEv;
  return request;
}

void BM_Eos(benchmark::State& state, const char* material, long double density,
            long double temperatureEv) {
  const EosRequest request = Request(material, density, temperatureEv);
  EosState result;
  for (auto _ : state) {
    result = SolveEos(request);
    benchmark::DoNotOptimize(result.soundSpeed);
  }
  if (result.status != Status::kOk) state.SkipWithError(result.reason.c_str());
}

void BM_EosPrepared(benchmark::State& state, const char* material, long double density,
                    long double temperatureEv) {
  EosRead read;
  const InputCheck check = ReadEosRequest(Request(material, density, temperatureEv), {}, &read);
  if (check.status != Status::kOk) {
    state.SkipWithError(check.reason.c_str());
    return;
  }
  const EosModel model = PrepareEosModel(read.material.material, read.material.choice);
  EosState result;
  for (auto _ : state) {
    result = SolveModelState(model, read.density, read.temperatureEv);
    benchmark::DoNotOptimize(result.soundSpeed);
  }
  if (result.status != Status::kOk) state.SkipWithError(result.reason.c_str());
}

BENCHMARK_CAPTURE(BM_Cell, Al_2_7_cold, 2.7L, 0.0L);
BENCHMARK_CAPTURE(BM_Eos, Al_2_7_cold, "Al", 2.7L, 0.0L);
BENCHMARK_CAPTURE(BM_EosPrepared, Al_2_7_cold, "Al", 2.7L, 0.0L);
BENCHMARK_CAPTURE(BM_Cell, Al_2_7_1eV, 2.7L, 1.0L);
BENCHMARK_CAPTURE(BM_Eos, Al_2_7_1eV, "Al", 2.7L, 1.0L);
BENCHMARK_CAPTURE(BM_EosPrepared, Al_2_7_1eV, "Al", 2.7L, 1.0L);
BENCHMARK_CAPTURE(BM_Cell, Al_10_100eV, 10.0L, 100.0L);
BENCHMARK_CAPTURE(BM_Eos, Al_10_100eV, "Al", 10.0L, 100.0L);
BENCHMARK_CAPTURE(BM_EosPrepared, Al_10_100eV, "Al", 10.0L, 100.0L);
BENCHMARK_CAPTURE(BM_Eos, CH_1_05_3eV, "CH", 1.05L, 3.0L);
BENCHMARK_CAPTURE(BM_EosPrepared, CH_1_05_3eV, "CH", 1.05L, 3.0L);

}  // namespace
}  // namespace tfion
