// The radial table of a solved ion: the screening function and the electron
// density at points spaced evenly in the reduced radius, with what the
// table file and the plot need to know about the ion.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tfion {

struct RadialRow {
  long double r = 0;       // radius, bohr
  long double x = 0;       // reduced radius r / b
  long double phi = 0;     // screening function phi(x)
  long double rho = 0;     // electron density, electrons per bohr^3
  long double radial = 0;  // radial density 4 pi r^2 rho, electrons per bohr
  long double inside = 0;  // electrons inside the sphere of radius r
};

struct RadialTable {
  long double z = 0;     // nuclear charge
  long double n = 0;     // electrons
  long double q = 0;     // degree of ionisation (Z - N) / Z, as the solver had it
  long double b = 0;     // length scale, bohr per unit of x
  bool neutral = false;  // N = Z: no boundary, the rows end at 10 <r>
  long double x0 = 0;    // boundary in x (infinite for the neutral atom)
  long double r0 = 0;    // boundary radius, bohr (infinite for the neutral atom)
  std::vector<RadialRow> rows;
};

// The table as CSV: a header line naming each column and its unit, then one
// row per point with 17 significant digits. The text goes to `out` in
// pieces of about 64 KiB, so a long table never sits whole in memory twice.
void WriteRadialTableCsv(const RadialTable& table,
                         const std::function<void(std::string_view)>& out);

// The header line of that CSV (with its line feed).
std::string_view RadialTableHeader();

// One row of that CSV (with its line feed).
std::string RadialRowCsv(const RadialRow& row);

}  // namespace tfion
