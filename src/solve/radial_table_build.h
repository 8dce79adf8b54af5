// The radial table of a solved ion: K points spaced evenly in the reduced
// radius from the nucleus to the boundary (to ten times the mean radius for
// the neutral atom), each with the solver's own phi and electron count.
#pragma once

#include <cstddef>

#include "solve/radial_table.h"
#include "solve/solve_ion.h"

namespace tfion {

// `points` >= 2; the solution must be solved.
RadialTable BuildRadialTable(const IonSolution& solution, std::size_t points);

}  // namespace tfion
