// Writing the largest results table (NP = 16383) to a file: the whole
// results-file stage, the formatted rows alone through the results channel,
// and the same values through the C library's fprintf("%11.4E") as the
// baseline. Each reports the time per row.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "analysis/disk_channel.h"
#include "analysis/results_file.h"
#include "core/number_model.h"
#include "files/host_file_system.h"
#include "run/run_program.h"
#include "state/grid_allocation.h"
#include "support/fake_session.h"
#include "support/scratch_dir.h"
#include "support/table_rows.h"
#include "textout/formatted_field.h"

namespace tfion {
namespace {

constexpr int kRows = 16383;

// A run with the largest grid and a plausible screening function.
RunState LargestRun() {
  RunState run;
  run.Z = 10;
  run.N = 9;
  run.pi = kPi;
  run.k = StoreReal32(Div(kLengthConstant, Power(run.Z, kOneThird)));
  run.NP = kRows;
  run.x0 = 12.5f;
  run.Ef = -0.1946764f;
  AllocateGrid(run);
  run.h = StoreReal32(Div(run.x0, run.NP));
  for (int i = 0; i <= kRows; ++i) {
    run.x.Write(i, Mul(i, run.h));
    run.FI.Write(i, Div(kRows - i, Mul(kRows, Add(1, Mul(i, 0.001L)))));
  }
  return run;
}

const std::string& BenchDir() {
  static const testing::ScratchDir dir;
  return dir.path;
}

void SetPerRow(benchmark::State& state) {
  state.counters["per_row"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kRows,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_WriteResultsFile(benchmark::State& state) {
  RunState run = LargestRun();
  testing::FakeSession fake;
  HostFileSystem files;
  const std::string answers = "s\r\n" + BenchDir() + "/TABLE.TXT\r\n";
  for (auto _ : state) {
    fake.Type(answers);
    Session session = fake.SessionWith(files);
    WriteResultsFile(run, session);
    CloseAllFiles(session);
    fake.out.text.clear();
  }
  SetPerRow(state);
}
BENCHMARK(BM_WriteResultsFile)->Unit(benchmark::kMillisecond);

// The values of every row, computed once.
std::vector<std::array<float, 6>> RowValues() {
  return testing::TableRowValues(LargestRun(), kRows);
}

void BM_FormattedRowsThroughTheResultsChannel(benchmark::State& state) {
  const auto rows = RowValues();
  HostFileSystem files;
  const std::string path = BenchDir() + "/ROWS.TXT";
  for (auto _ : state) {
    int handle = -1;
    files.Create(path, handle);
    DiskChannel channel(files, handle);
    for (const auto& row : rows) {
      PrintFormatted(channel, "#####", std::span(row).first(1), ItemSeparator::Join);
      PrintFormatted(channel, " ###.##^^^^", std::span(row).subspan(1), ItemSeparator::EndLine);
    }
    channel.Close();
  }
  SetPerRow(state);
}
BENCHMARK(BM_FormattedRowsThroughTheResultsChannel)->Unit(benchmark::kMillisecond);

void BM_SameValuesThroughFprintf(benchmark::State& state) {
  const auto rows = RowValues();
  const std::string path = BenchDir() + "/PRINTF.TXT";
  for (auto _ : state) {
    testing::WriteRowsWithFprintf(path, rows);
  }
  SetPerRow(state);
}
BENCHMARK(BM_SameValuesThroughFprintf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tfion
