// A cell table with a stand-in solver: the header, one row per state in the
// order given on any number of threads, bad lines and unsolved states on
// the error stream after the rows before them, the states handed to a plot
// in order, and the exit status.
#include "batch/cell_table.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "writers/cell_report.h"
#include "writers/csv_text.h"

namespace tfion {
namespace {

// "Solves" a state as Z* = T, slowly for a low T so that later states
// finish first on several threads; T = 7 never converges.
CellState StandIn(const CellRequest& input) {
  const long double temperature = input.temperature->extended;
  const auto pause = static_cast<int>(300 / (1 + temperature));
  std::this_thread::sleep_for(std::chrono::microseconds(pause));
  CellState state;
  state.z = input.z.extended;
  state.density = input.density->extended;
  state.temperatureEv = temperature;
  if (temperature == 7) {
    state.status = Status::kNoConvergence;
    state.reason = "the chemical potential does not converge";
    return state;
  }
  state.status = Status::kOk;
  state.zstar.value = temperature;
  return state;
}

struct TableRun {
  CellTableSummary summary;
  std::string out, err, both;  // both: as a shared terminal shows them
  std::vector<std::size_t> kept;
};

TableRun RunTable(const std::vector<CellTableEntry>& entries, const std::string& source,
                  unsigned jobs) {
  TableRun run;
  CellTableSettings settings;
  settings.sourceName = source;
  settings.jobs = jobs;
  settings.digits = 5;
  settings.solve = StandIn;
  settings.out = [&](std::string_view text) {
    run.out += text;
    run.both += text;
  };
  settings.err = [&](std::string_view text) {
    run.err += text;
    run.both += text;
  };
  settings.solved = [&](std::size_t index, const CellState& state) {
    EXPECT_EQ(state.temperatureEv, entries[index].input.temperature->extended);
    run.kept.push_back(index);
  };
  run.summary = RunCellTable(entries, settings);
  return run;
}

// The row a state of the stand-in gives.
std::string Row(const std::string& line, long double temperature) {
  std::vector<std::string> fields =
      CellCsvFields(StandIn(CellOfDensity(13, 2.5L, 27, temperature)), 5);
  if (!line.empty()) fields.insert(fields.begin(), line);
  return CsvRow(fields);
}

TEST(CellTable, WritesARowPerStateInOrderOnAnyNumberOfThreads) {
  std::vector<CellTableEntry> entries;
  for (int k = 0; k < 40; ++k) {
    entries.push_back({0, CellOfDensity(13, 2.5L, 27, k == 7 ? 8 : k), ""});
  }
  std::string expected = CellTableHeader(false);
  for (int k = 0; k < 40; ++k) expected += Row("", k == 7 ? 8 : k);
  for (const unsigned jobs : {1u, 3u, 16u}) {
    const TableRun run = RunTable(entries, "", jobs);
    EXPECT_EQ(run.out, expected) << jobs;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.summary.rows, 40u);
    EXPECT_EQ(run.summary.ExitStatus(), kExitOk);
    EXPECT_EQ(run.kept.size(), 40u);
    for (std::size_t k = 0; k < run.kept.size(); ++k) EXPECT_EQ(run.kept[k], k);
  }
  EXPECT_EQ(CellTableHeader(false).rfind("Z,A (g/mol),density (g/cm3),T (eV),", 0), 0u);
  EXPECT_EQ(CellTableHeader(true).rfind("line,Z,A (g/mol),", 0), 0u);
}

TEST(CellTable, ReportsBadLinesAndUnsolvedStatesAfterTheRowsBeforeThem) {
  const std::vector<CellTableEntry> batch = {
      {2, CellOfDensity(13, 2.5L, 27, 1), ""},
      {3, {}, "the density must be greater than 0"},
      {5, CellOfDensity(13, 2.5L, 27, 7), ""},
      {6, CellOfDensity(13, 2.5L, 27, 2), ""},
  };
  for (const unsigned jobs : {1u, 4u}) {
    const TableRun run = RunTable(batch, "cells.txt", jobs);
    EXPECT_EQ(run.both, CellTableHeader(true) + Row("2", 1) +
                            "cells.txt:3: the density must be greater than 0\n"
                            "cells.txt:5: the chemical potential does not converge\n" +
                            Row("6", 2));
    EXPECT_EQ(run.summary.rows, 2u);
    EXPECT_EQ(run.summary.bad, 1u);
    EXPECT_EQ(run.summary.failed, 1u);
    EXPECT_EQ(run.summary.ExitStatus(), kExitFailed);
    EXPECT_EQ(run.kept, (std::vector<std::size_t>{0, 3}));
  }
  // A state of the ranges is named by its density and temperature.
  const TableRun ranges = RunTable({{0, CellOfDensity(13, 0.01L, 27, 7), ""}}, "", 1);
  EXPECT_EQ(ranges.err,
            "tfion cell: no solution at density 0.01 g/cm3, T = 7 eV: "
            "the chemical potential does not converge\n");
  const TableRun radius = RunTable({{0, CellOfRadius(13, 2.5L, 7), ""}}, "", 1);
  EXPECT_EQ(radius.err,
            "tfion cell: no solution at R = 2.5 bohr, T = 7 eV: "
            "the chemical potential does not converge\n");
}

}  // namespace
}  // namespace tfion
