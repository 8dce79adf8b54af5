// The critical point of the liquid-vapour region: the temperature at which
// the isotherm's steepest fall flattens to zero slope, (dP/drho)_T =
// (d^2P/drho^2)_T = 0, with its density and pressure.
#pragma once

#include <string>

#include "core/solve_status.h"
#include "eos/thermo_function.h"

namespace tfion {

struct CriticalSolution {
  SolveStatus status = SolveStatus::kSolved;
  std::string reason;  // one line, empty when solved
  long double density = 0.0L;
  long double temperature = 0.0L;
  long double pressure = 0.0L;
};

// The critical point, the isotherms searched between two densities
// (0 < low < high) and the temperature first bracketed from `guess` (> 0)
// by doubling and halving. kNoConvergence and the reason where no
// temperature has a loop (or every one has) or a state fails.
CriticalSolution FindCriticalPoint(const ThermoFunction& eos, long double guess, long double low,
                                   long double high);

}  // namespace tfion
