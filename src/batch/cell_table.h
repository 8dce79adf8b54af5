// A table of cells solved and written as CSV (or JSON Lines): one row per state in the
// order given whatever the number of threads, each bad batch line and each
// state that cannot be solved reported on standard error and left out, as
// a batch of ions does. The states are solved by the library's SolveMany;
// a stand-in solver may take its place, so the table's logic is tested on
// its own.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <tfion/cell.h>

#include "core/exit_status.h"

namespace tfion {

// One state of a table: from the ranges of the command line, or from a line
// of a batch.
struct CellTableEntry {
  std::size_t lineNumber = 0;  // the batch line, from 1; 0 for a state of the ranges
  CellRequest input;           // the state, its numbers as values, when there is no refusal
  std::string refusal;         // why a batch line is bad ("" when it holds a state)
};

struct CellTableSettings {
  std::string sourceName;    // the batch's file or "standard input"; "" for ranges
  unsigned jobs = 1;         // threads
  int digits = 17;           // significant digits of the numbers
  bool jsonLines = false;    // one JSON object a line, with no header, instead of CSV
  bool corrections = false;  // the CSV header has the correction's columns
  // When set, solves each state in place of SolveCell (a stand-in for
  // tests), on the same ordered threads as SolveMany.
  std::function<CellState(const CellRequest&)> solve;
  std::function<void(std::string_view)> out;  // CSV or JSON Lines text
  std::function<void(std::string_view)> err;  // messages, each a whole line
  // Called on the calling thread after each entry, with the count handled
  // so far (for a progress line); may be empty.
  std::function<void(std::size_t done, std::size_t total)> progress;
  // Called on the calling thread with each solved state in order (for a
  // plot); may be empty.
  std::function<void(std::size_t index, const CellState& state)> solved;
};

struct CellTableSummary {
  std::size_t rows = 0;    // states solved and written
  std::size_t bad = 0;     // bad batch lines
  std::size_t failed = 0;  // states that could not be solved
  tfion::ExitStatus ExitStatus() const { return bad + failed > 0 ? kExitFailed : kExitOk; }
};

// The header row: a batch's rows start with the line number.
std::string CellTableHeader(bool batch, bool corrections = false);

CellTableSummary RunCellTable(const std::vector<CellTableEntry>& entries,
                              const CellTableSettings& settings);

}  // namespace tfion
