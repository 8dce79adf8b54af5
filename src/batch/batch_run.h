// A batch of ions solved and written out: one row per good line, in the
// order of the input whatever the number of threads, each bad line and each
// ion that could not be solved reported on standard error with its line
// number and left out. The ions are solved by the library's SolveMany;
// a stand-in solver may take its place, so the batch logic is tested on
// its own.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <tfion/ion.h>

#include "batch/batch_input.h"
#include "core/exit_status.h"

namespace tfion {

// What solving one ion gives a batch: its whole row, or why there is none.
struct BatchIonResult {
  bool solved = false;
  std::string row;     // when solved: the line of output, with its line feed
  std::string reason;  // when not
};

struct BatchSettings {
  std::string sourceName;  // for messages: the file's name or "standard input"
  unsigned jobs = 1;       // threads
  std::string header;      // written before the rows (a CSV's column names); may be empty
  // The row of a solved ion, with its line feed, made on the calling thread.
  std::function<std::string(const BatchEntry& entry, const Quantities& ion)> row;
  // When set, solves and writes each ion in place of SolveMany and `row` (a
  // stand-in for tests), on the same ordered threads.
  std::function<BatchIonResult(const BatchEntry& entry)> solve;  // entry: an ion
  std::function<void(std::string_view)> out;                     // the header and the rows
  std::function<void(std::string_view)> err;                     // messages, each a whole line
  bool corrections = false;  // the ions' energy corrections too (SolverSettings::corrections)
  // Called on the calling thread after each line is handled, with the
  // count handled so far (for a progress line); may be empty.
  std::function<void(std::size_t done, std::size_t total)> progress;
};

struct BatchSummary {
  std::size_t rows = 0;    // ions solved and written
  std::size_t bad = 0;     // bad lines
  std::size_t failed = 0;  // good lines whose ion could not be solved
  tfion::ExitStatus ExitStatus() const { return bad + failed > 0 ? kExitFailed : kExitOk; }
};

BatchSummary RunBatch(const std::vector<BatchEntry>& entries, const BatchSettings& settings);

}  // namespace tfion
