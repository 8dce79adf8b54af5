// A table of equation-of-state states written as CSV or JSON Lines: one row
// per state in the order given whatever the number of threads, each state
// that cannot be solved reported on standard error and left out, as the
// cell's table does. A stand-in solver may take the library's place, so
// the table's logic is tested on its own.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <tfion/eos.h>

#include "core/exit_status.h"

namespace tfion {

struct EosTableSettings {
  unsigned jobs = 1;       // threads
  int digits = 17;         // significant digits of the numbers
  bool jsonLines = false;  // one JSON object a line, with no header, instead of CSV
  EosNames names{};        // the names of the fields in the library's reasons
  // When set, solves each state in place of SolveEos (a stand-in for tests).
  std::function<EosState(const EosRequest&)> solve;
  std::function<void(std::string_view)> out;  // CSV or JSON Lines text
  std::function<void(std::string_view)> err;  // messages, each a whole line
  // Called on the calling thread after each state, with the count handled
  // so far (for a progress line); may be empty.
  std::function<void(std::size_t done, std::size_t total)> progress;
  // Called on the calling thread with each state in order, solved or not
  // (for a plot); may be empty.
  std::function<void(std::size_t index, const EosState& state)> solved;
};

struct EosTableSummary {
  std::size_t rows = 0;    // states solved and written
  std::size_t failed = 0;  // states that could not be solved
  tfion::ExitStatus ExitStatus() const { return failed > 0 ? kExitFailed : kExitOk; }
};

// The header row of the CSV form.
std::string EosTableHeader();

// Solves and writes the states in order; a write that fails throws from
// settings.out and ends the run.
EosTableSummary RunEosTable(const std::vector<EosRequest>& states,
                            const EosTableSettings& settings);

}  // namespace tfion
