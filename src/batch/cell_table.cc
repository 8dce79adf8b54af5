// Running a cell table: each state solved on the ordered runner, its row or
// its message handed to the ordered output when its turn comes.
#include "batch/cell_table.h"

#include <memory>

#include "batch/ordered_output.h"
#include "batch/ordered_runner.h"
#include "writers/cell_report.h"
#include "writers/csv_text.h"

namespace tfion {
namespace {

struct Outcome {
  std::string row;                  // the CSV row, when solved
  std::string message;              // the whole message line, when not
  bool bad = false;                 // the batch line itself was bad
  std::unique_ptr<CellState> kept;  // the state, when solved and asked for
};

// Where a message is about: the batch line, or the state of the ranges.
std::string Where(const CellTableEntry& entry, const CellTableSettings& settings) {
  if (entry.lineNumber > 0) {
    return settings.sourceName + ":" + std::to_string(entry.lineNumber) + ": ";
  }
  const CellInput& input = entry.input;
  const std::string size = input.size == CellSize::kRadius
                               ? "R = " + InputNumberText(input.radius) + " bohr"
                               : "density " + InputNumberText(input.density) + " g/cm3";
  return "tfion cell: no solution at " + size + ", T = " + InputNumberText(input.temperature) +
         " eV: ";
}

}  // namespace

std::string CellTableHeader(bool batch) {
  std::vector<std::string> header = CellCsvColumns();
  if (batch) header.insert(header.begin(), "line");
  return CsvRow(header);
}

CellTableSummary RunCellTable(const std::vector<CellTableEntry>& entries,
                              const CellTableSettings& settings) {
  const bool batch = !settings.sourceName.empty();
  auto work = [&](std::size_t i) {
    const CellTableEntry& entry = entries[i];
    Outcome outcome;
    if (!entry.refusal.empty()) {
      outcome.bad = true;
      outcome.message = Where(entry, settings) + entry.refusal + "\n";
      return outcome;
    }
    CellState state = settings.solve(entry.input);
    if (state.status != Status::kOk) {
      outcome.message = Where(entry, settings) + state.reason + "\n";
      return outcome;
    }
    if (settings.jsonLines) {
      outcome.row = CellJsonLine(state, settings.digits, batch ? entry.lineNumber : 0);
    } else {
      std::vector<std::string> fields = CellCsvFields(state, settings.digits);
      if (batch) fields.insert(fields.begin(), std::to_string(entry.lineNumber));
      outcome.row = CsvRow(fields);
    }
    if (settings.solved) outcome.kept = std::make_unique<CellState>(std::move(state));
    return outcome;
  };

  CellTableSummary summary;
  OrderedOutput output(settings.jsonLines ? "" : CellTableHeader(batch), settings.out,
                       settings.err);
  auto take = [&](std::size_t i, Outcome&& outcome) {
    if (!outcome.message.empty()) {
      output.Message(outcome.message);
      ++(outcome.bad ? summary.bad : summary.failed);
    } else {
      output.Row(outcome.row);
      ++summary.rows;
      if (outcome.kept) settings.solved(i, *outcome.kept);
    }
    if (settings.progress) settings.progress(i + 1, entries.size());
  };
  RunInOrder<Outcome>(entries.size(), settings.jobs, work, take);
  output.Flush();
  return summary;
}

}  // namespace tfion
