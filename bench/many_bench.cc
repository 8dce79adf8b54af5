// Many at once through the library's SolveMany: every ion Z = 1..120,
// N = 1..Z (7,260 ions), and the 41 x 41 table of aluminium (density 1e-4 ..
// 1e4 g/cm^3 by temperature 0.01 .. 1e5 eV, both evenly in the logarithm),
// each on 1, 2, 4, 8 and all cores; the ions with their quantities alone, as
// the batch solves them, and with their profiles; and the same table as
// `tfion cell` runs it, with its CSV rows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include <tfion/many.h>

#include "batch/cell_table.h"
#include "platform/ordered_run.h"

namespace {

using namespace tfion;

std::vector<IonManyInput> EveryIon() {
  std::vector<IonManyInput> ions;
  for (int z = 1; z <= 120; ++z) {
    for (int n = 1; n <= z; ++n) {
      IonInput ion;
      ReadIonInput(std::to_string(z), std::to_string(n), &ion);
      ions.push_back(ion);
    }
  }
  return ions;
}

std::vector<CellManyInput> AluminiumTable() {
  constexpr int kCount = 41;
  std::vector<CellManyInput> cells;
  for (int i = 0; i < kCount; ++i) {
    const long double density = std::pow(10.0L, -4.0L + 8.0L * i / (kCount - 1));
    for (int j = 0; j < kCount; ++j) {
      const long double temperature = std::pow(10.0L, -2.0L + 7.0L * j / (kCount - 1));
      cells.push_back(CellOfDensity(13, density, 26.9815385L, temperature));
    }
  }
  return cells;
}

void PerItem(benchmark::State& state, std::size_t items, const char* name) {
  state.counters[name] =
      benchmark::Counter(static_cast<double>(items) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The ions with their quantities alone, as the batch solves them, or with
// each result's profile too, which the calling thread then frees.
void BM_SolveManyIons(benchmark::State& state, bool profiles) {
  static const std::vector<IonManyInput> ions = EveryIon();
  for (auto _ : state) {
    std::size_t solved = 0;
    SolveMany(ions,
              [&](std::size_t, IonResult&& result) {
                solved += result.status == Status::kOk;
                return true;
              },
              {.threads = static_cast<unsigned>(state.range(0)), .profiles = profiles});
    if (solved != ions.size()) state.SkipWithError("an ion was not solved");
  }
  PerItem(state, ions.size(), "us_per_ion");
}

void BM_SolveManyCells(benchmark::State& state) {
  static const std::vector<CellManyInput> cells = AluminiumTable();
  for (auto _ : state) {
    std::size_t solved = 0;
    SolveMany(cells,
              [&](std::size_t, CellState&& result) {
                solved += result.status == Status::kOk;
                return true;
              },
              {.threads = static_cast<unsigned>(state.range(0))});
    if (solved != cells.size()) state.SkipWithError("a state was not solved");
  }
  PerItem(state, cells.size(), "us_per_state");
}

void BM_CellTable(benchmark::State& state) {
  static const std::vector<CellTableEntry> entries = [] {
    std::vector<CellTableEntry> table;
    for (const CellManyInput& cell : AluminiumTable()) table.push_back({0, cell, ""});
    return table;
  }();
  std::size_t bytes = 0;
  CellTableSettings settings;
  settings.jobs = static_cast<unsigned>(state.range(0));
  settings.out = [&](std::string_view text) { bytes += text.size(); };
  settings.err = [&](std::string_view) { state.SkipWithError("a state was not solved"); };
  for (auto _ : state) benchmark::DoNotOptimize(RunCellTable(entries, settings).rows);
  PerItem(state, entries.size(), "us_per_state");
  benchmark::DoNotOptimize(bytes);
}

// 1, 2, 4, 8 and all cores, timed by the clock on the wall.
void OnThreads(benchmark::internal::Benchmark* bench) {
  bench->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(static_cast<int>(DefaultJobCount()));
  bench->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
}
BENCHMARK_CAPTURE(BM_SolveManyIons, quantities, false)->Apply(OnThreads);
BENCHMARK_CAPTURE(BM_SolveManyIons, with_profiles, true)->Apply(OnThreads);
BENCHMARK(BM_SolveManyCells)->Apply(OnThreads);
BENCHMARK(BM_CellTable)->Apply(OnThreads);

}  // namespace
