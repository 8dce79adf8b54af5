// The results table's rows as plain values, and a writer of them through
// fprintf: the yardstick the benchmarks hold the program's own table writer
// against, on the same rows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/run_state.h"

namespace tfion::testing {

// Row number, x, FI, r, rho and V of rows 1 to rows, as the table computes them.
std::vector<std::array<float, 6>> TableRowValues(const RunState& run, int rows);

// Writes the rows to path with one fprintf per field ("%5.0f", then "%11.4E")
// and CR LF line ends.
void WriteRowsWithFprintf(const std::string& path, const std::vector<std::array<float, 6>>& rows);

}  // namespace tfion::testing
