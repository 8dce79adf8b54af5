// The heavy session in-process, phase by phase: ten boundary passes at
// NP = 16383, the electron count, the summary, the mean radius and the whole
// results file, with standard input and output redirected. Beside them, in
// the same run, the 2*NP power evaluations a pass needs and an
// fprintf("%11.4E") writer of the same rows, so that the ratios can be read
// off one line. Each figure is the fastest of the iterations, in ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/electron_count.h"
#include "analysis/mean_radius.h"
#include "analysis/results_file.h"
#include "analysis/results_summary.h"
#include "core/number_model.h"
#include "core/power_sequence.h"
#include "files/host_file_system.h"
#include "run/run_program.h"
#include "solver/integrate_inward.h"
#include "solver/suggest_radius.h"
#include "state/grid_allocation.h"
#include "support/fake_session.h"
#include "support/scratch_dir.h"
#include "support/table_rows.h"

namespace tfion {
namespace {

constexpr int kPoints = 16383;
constexpr int kPasses = 10;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Phases {
  double pass = 0;               // one boundary pass (the mean of the ten)
  double count = 0;              // electron count
  double summary = 0;            // summary and particular values
  double mean = 0;               // mean radius
  double file = 0;               // the whole results-file stage
  double powers = 0;             // 2*NP chained power evaluations on the last pass's bases
  double independentPowers = 0;  // the same, each on its own
  double fprintfWriter = 0;      // the file's rows through fprintf
};

void KeepFastest(Phases& best, const Phases& now) {
  best.pass = std::min(best.pass, now.pass);
  best.count = std::min(best.count, now.count);
  best.summary = std::min(best.summary, now.summary);
  best.mean = std::min(best.mean, now.mean);
  best.file = std::min(best.file, now.file);
  best.powers = std::min(best.powers, now.powers);
  best.independentPowers = std::min(best.independentPowers, now.independentPowers);
  best.fprintfWriter = std::min(best.fprintfWriter, now.fprintfWriter);
}

void Type(ScriptedKeyboard& keyboard, std::string_view answer) {
  for (const char ch : answer) keyboard.Push(static_cast<unsigned char>(ch));
  keyboard.Push('\r');
  keyboard.Push('\n');
}

// The power operator's x87 sequence on the square-root bases of the last
// pass, two per grid point, as a pass needs them. In a pass every power
// waits for the one before it (each new value feeds the next base), so the
// chained figure, where each base waits for the previous result through an
// exact "+ result * 0", is the one a pass is measured against; the
// independent one shows what the pipelining of separate evaluations gives.
double TimePowers(const RunState& run, bool chained) {
  const std::vector<float>& fi = run.FI.Elements();
  const std::vector<float>& x = run.x.Elements();
  long double last = 0;
  const auto start = Clock::now();
  for (int i = kPoints; i >= 1; --i) {
    const auto n = static_cast<std::size_t>(i);
    const long double zero = chained ? last * 0 : 0;
    long double a = PowerSequence(
        static_cast<long double>(fi[n - 1]) / static_cast<long double>(x[n - 1]) + zero, 0.5L);
    benchmark::DoNotOptimize(a);
    const long double zeroToo = chained ? a * 0 : 0;
    long double b = PowerSequence(
        static_cast<long double>(fi[n]) / static_cast<long double>(x[n - 1]) + zeroToo, 0.5L);
    benchmark::DoNotOptimize(b);
    last = b;
  }
  return Milliseconds(start, Clock::now());
}

// The rows of the results file written with fprintf: "%5.0f" for the index
// and "%11.4E" for each of the five values, computed beforehand.
double TimeFprintfWriter(const RunState& run, const std::string& path) {
  const auto rows = testing::TableRowValues(run, kPoints);
  const auto start = Clock::now();
  testing::WriteRowsWithFprintf(path, rows);
  return Milliseconds(start, Clock::now());
}

Phases RunHeavySession(const std::string& dir) {
  testing::FakeSession fake;
  HostFileSystem files;
  Session session = fake.SessionWith(files);
  ScriptedKeyboard& keyboard = fake.keyboard;
  RunState run;
  run.Z = 10;
  run.N = 9;
  run.pi = kPi;
  run.k = StoreReal32(Div(kLengthConstant, Power(run.Z, kOneThird)));
  run.NP = kPoints;
  AllocateGrid(run);

  // 12.5 and 20, then eight suggestions taken; the last pass is 19.28142.
  Phases phases;
  run.x0 = 12.5f;
  for (int pass = 1; pass <= kPasses; ++pass) {
    Type(keyboard, pass == 1 ? "20" : pass < kPasses ? "0" : "-1");
    const auto start = Clock::now();
    IntegrateInward(run, session);
    phases.pass += Milliseconds(start, Clock::now()) / kPasses;
    SuggestRadius(run, session);
  }

  Type(keyboard, "4.5");
  auto start = Clock::now();
  CheckElectronCount(run, session);
  phases.count = Milliseconds(start, Clock::now());

  Type(keyboard, "3");
  Type(keyboard, "0");
  start = Clock::now();
  PrintResultsSummary(run, session);
  AnswerParticularValues(run, session);
  phases.summary = Milliseconds(start, Clock::now());

  start = Clock::now();
  PrintMeanRadius(run, session);
  phases.mean = Milliseconds(start, Clock::now());

  Type(keyboard, "s");
  Type(keyboard, dir + "/RES.TXT");
  start = Clock::now();
  WriteResultsFile(run, session);
  CloseAllFiles(session);
  phases.file = Milliseconds(start, Clock::now());

  phases.powers = TimePowers(run, true);
  phases.independentPowers = TimePowers(run, false);
  phases.fprintfWriter = TimeFprintfWriter(run, dir + "/PRINTF.TXT");
  return phases;
}

void BM_HeavySession(benchmark::State& state) {
  const testing::ScratchDir dir;
  constexpr double kNone = std::numeric_limits<double>::max();
  Phases best{kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
  for (auto _ : state) KeepFastest(best, RunHeavySession(dir.path));
  state.counters["pass"] = best.pass;
  state.counters["2NP_powers"] = best.powers;
  state.counters["2NP_independent"] = best.independentPowers;
  state.counters["count"] = best.count;
  state.counters["summary"] = best.summary;
  state.counters["mean_radius"] = best.mean;
  state.counters["file"] = best.file;
  state.counters["fprintf_rows"] = best.fprintfWriter;
  // The targets: pass/powers <= 1.5, file/fprintf <= 0.4, count/pass <= 0.6,
  // mean/pass <= 0.33.
  state.counters["pass/powers"] = best.pass / best.powers;
  state.counters["file/fprintf"] = best.file / best.fprintfWriter;
  state.counters["count/pass"] = best.count / best.pass;
  state.counters["mean/pass"] = best.mean / best.pass;
}
BENCHMARK(BM_HeavySession)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tfion
