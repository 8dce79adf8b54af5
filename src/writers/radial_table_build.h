// The radial table of a solved ion: K points spaced evenly in the reduced
// radius from the nucleus to the boundary (to ten times the mean radius for
// the neutral atom), each with the solver's own phi and electron count.
#pragma once

#include <cstddef>

#include <tfion/ion.h>

#include "writers/radial_table.h"

namespace tfion {

// Row k (0 to points - 1) of the table of `points` >= 2 rows; the ion
// must be solved (kOk). Rows are made one at a time, so a table of
// millions of rows is written without being held in memory.
RadialRow RadialRowAt(const IonResult& ion, std::size_t k, std::size_t points);

// The whole table, with the ion's scales.
RadialTable BuildRadialTable(const IonResult& ion, std::size_t points);

}  // namespace tfion
