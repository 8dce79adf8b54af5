// A solved cell as `tfion cell` prints it: the text form, one quantity a
// line with its unit; one JSON object with fixed keys, null where a value
// does not apply; or a CSV row of a table with every quantity and More's
// fit. The state's inputs are echoed in the shortest text that reads back
// as the same number, the computed values with the digits asked for.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <tfion/cell.h>

namespace tfion {

// The text form with `digits` significant digits (1 to 21). A cell given by
// its radius alone has no A, density or fit line; a corrected one adds the
// shifts (dmu .. dS) and the corrected totals, one a line.
std::string CellReportText(const CellState& state, int digits);

// The JSON object with `digits` significant digits (1 to 21) and the keys
// "Z", "A", "density_g_cm3", "temperature_eV", "radius_bohr", "x0",
// "mu_hartree", "zstar", "zstar_more_fit", "pressure_hartree_bohr3",
// "pressure_GPa", "energy_hartree", "free_energy_hartree", "entropy_kB",
// "electrons" and "relative_error" (3 digits: it is a bound); a corrected
// state adds "delta_mu_hartree", "delta_pressure_hartree_bohr3",
// "delta_pressure_GPa", "delta_energy_hartree", "delta_free_energy_hartree",
// "delta_entropy_kB", the object "corrected" with "mu_hartree",
// "pressure_hartree_bohr3", "pressure_GPa", "energy_hartree",
// "free_energy_hartree" and "entropy_kB", and "warning" (null or the text).
std::string CellReportJson(const CellState& state, int digits);

// The same object on one line, for JSON Lines (a table's row); `line` > 0
// (a batch's line number) comes first as the key "line".
std::string CellJsonLine(const CellState& state, int digits, std::size_t line);

// The names of a table's columns, each with its unit, in the order of the
// fields of CellCsvFields; with `corrections`, the shifts, the corrected
// totals and the warning after them.
std::vector<std::string> CellCsvColumns(bool corrections = false);

// One state's fields with `digits` significant digits; the fields that do
// not apply are empty; a corrected state's end in its correction's.
std::vector<std::string> CellCsvFields(const CellState& state, int digits);

// A number as it was typed: the fewest significant digits that read back as
// the same long double ("2.7", "26.9815385", "1e-05").
std::string InputNumberText(long double value);

}  // namespace tfion
