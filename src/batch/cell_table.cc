// Running a cell table: the states solved as one run of SolveMany (or of the
// stand-in solver on the same ordered threads), each row or message handed
// to the ordered output when its turn comes, each bad batch line in its place.
#include "batch/cell_table.h"

#include <tfion/many.h>

#include "batch/ordered_output.h"
#include "platform/ordered_run.h"
#include "writers/cell_report.h"
#include "writers/csv_text.h"

namespace tfion {
namespace {

// A number of an entry, which the table's makers give as a value; one not
// given is 0.
long double ValueOf(const std::optional<Number>& number) {
  return number ? number->extended : 0.0L;
}

// Where a message is about: the batch line ("FILE:LINE: " then `batchWord`),
// or the state of the ranges ("tfion cell: " `rangeWords` " R = ..., T = ... eV: ").
std::string About(const CellTableEntry& entry, const CellTableSettings& settings,
                  const char* batchWord, const char* rangeWords) {
  if (entry.lineNumber > 0) {
    return settings.sourceName + ":" + std::to_string(entry.lineNumber) + ": " + batchWord;
  }
  const CellRequest& input = entry.input;
  const std::string size = input.radius
                               ? "R = " + InputNumberText(ValueOf(input.radius)) + " bohr"
                               : "density " + InputNumberText(ValueOf(input.density)) + " g/cm3";
  return std::string("tfion cell: ") + rangeWords + " " + size +
         ", T = " + InputNumberText(ValueOf(input.temperature)) + " eV: ";
}

// Where a refusal or a failure is about.
std::string Where(const CellTableEntry& entry, const CellTableSettings& settings) {
  return About(entry, settings, "", "no solution at");
}

// Where a warning is about.
std::string Warning(const CellTableEntry& entry, const CellTableSettings& settings) {
  return About(entry, settings, "warning: ", "warning at");
}

// A solved state's row: CSV fields, or one JSON object; a batch's led by
// its line number.
std::string Row(const CellTableEntry& entry, const CellState& state,
                const CellTableSettings& settings) {
  const bool batch = !settings.sourceName.empty();
  if (settings.jsonLines) {
    return CellJsonLine(state, settings.digits, batch ? entry.lineNumber : 0);
  }
  std::vector<std::string> fields = CellCsvFields(state, settings.digits);
  if (batch) fields.insert(fields.begin(), std::to_string(entry.lineNumber));
  return CsvRow(fields);
}

}  // namespace

std::string CellTableHeader(bool batch, bool corrections) {
  std::vector<std::string> header = CellCsvColumns(corrections);
  if (batch) header.insert(header.begin(), "line");
  return CsvRow(header);
}

CellTableSummary RunCellTable(const std::vector<CellTableEntry>& entries,
                              const CellTableSettings& settings) {
  const bool batch = !settings.sourceName.empty();
  std::vector<std::size_t> states;  // the entries that hold a state, in order
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].refusal.empty()) states.push_back(i);
  }

  CellTableSummary summary;
  OrderedOutput output(settings.jsonLines ? "" : CellTableHeader(batch, settings.corrections),
                       settings.out, settings.err);
  std::size_t handled = 0;  // the entries written so far
  // The bad batch lines before entry `end`, each in its place.
  auto badLinesUpTo = [&](std::size_t end) {
    for (; handled < end; ++handled) {
      output.Message(Where(entries[handled], settings) + entries[handled].refusal + "\n");
      ++summary.bad;
      if (settings.progress) settings.progress(handled + 1, entries.size());
    }
  };
  auto take = [&](std::size_t k, CellState&& state) {
    badLinesUpTo(states[k]);
    const CellTableEntry& entry = entries[handled];
    if (state.status != Status::kOk) {
      output.Message(Where(entry, settings) + state.reason + "\n");
      ++summary.failed;
    } else {
      output.Row(Row(entry, state, settings));
      if (!state.warning.empty()) output.Message(Warning(entry, settings) + state.warning + "\n");
      ++summary.rows;
      if (settings.solved) settings.solved(handled, state);
    }
    ++handled;
    if (settings.progress) settings.progress(handled, entries.size());
    return true;
  };

  const unsigned jobs = settings.jobs > 0 ? settings.jobs : 1;
  if (settings.solve) {
    RunInOrder<CellState>(
        states.size(), jobs,
        [&](std::size_t k) { return settings.solve(entries[states[k]].input); }, take);
  } else {
    std::vector<CellManyInput> inputs;
    inputs.reserve(states.size());
    for (const std::size_t i : states) inputs.push_back(entries[i].input);
    SolveMany(inputs, take, {.threads = jobs});
  }
  badLinesUpTo(entries.size());
  output.Flush();
  return summary;
}

}  // namespace tfion
