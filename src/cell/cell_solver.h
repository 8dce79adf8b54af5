// The Thomas-Fermi cell at temperature T: a nucleus of charge Z at the centre
// of a neutral sphere of radius R holding Z electrons. Solves for the chemical
// potential by shooting from the edge to the nucleus, and gives the state's
// quantities with an estimate of their errors. Thread-safe: no state is kept
// between calls.
#pragma once

#include <limits>
#include <string>

#include "cell/cell_result.h"

namespace tfion {

// How finely a cell is solved.
struct CellSettings {
  long double tolerance = 3e-14L;      // local error per step, relative, at T > 0
  long double coldTolerance = 1e-16L;  // the same at T = 0
  long double checkFactor = 1e-2L;     // the check shot runs at tolerance * checkFactor
  long double acceptable = 1e-10L;     // the largest relative error a result may have
  // Where the search starts, as theta (mu / T, or ln(mu b / Z) at T = 0);
  // NaN for the solver's own first guess.
  long double firstTheta = std::numeric_limits<long double>::quiet_NaN();
};

// Empty when Z > 0, R > 0 and T >= 0 are finite numbers; otherwise why not.
std::string CheckCellInput(long double z, long double radius, long double temperature);

// Solves the cell of nuclear charge z, radius (bohr) and temperature
// (hartree, 0 allowed). The quantities come from a check shot at the
// tolerance times checkFactor; their error estimate is their difference from
// the search's last shot at the tolerance, plus the check shot's tolerance
// once a step and the rounding of its sums. A state whose estimate passes
// `acceptable` is refused (kAccuracyNotReached) with a reason and no
// quantities; a search that does not converge is kNoConvergence, numbers
// beyond the extended range kOverflow. Named apart from the public
// SolveCell, which reads the interface's units and calls it.
CellResult SolveAtomicCell(long double z, long double radius, long double temperature,
                           const CellSettings& settings = {});

}  // namespace tfion
