// Where an isotherm falls most steeply: the density at which (dP/drho)_T is
// least (d^2P/drho^2 = 0). Below the critical temperature the slope there is
// negative (a van der Waals loop), at the critical point zero, above it
// positive; the coexistence and the critical point both start from it.
#pragma once

#include <string>

#include "eos/thermo_function.h"

namespace tfion {

struct SteepestFall {
  bool ok = false;
  bool failed = false;         // not ok because a state of the model failed
  std::string reason;          // why there is none: no inner minimum, or a failed state
  long double density = 0.0L;  // where (dP/drho)_T is least
  long double slope = 0.0L;    // (dP/drho)_T there
  ThermoPoint point;           // the state there
};

// The least (dP/drho)_T of the isotherm at `temperature` between two
// densities (0 < low < high), found on a grid in ln rho and refined to the
// zero of d^2P/drho^2 (central differences of dP/drho). Not ok when the
// least slope lies at an end of the range.
SteepestFall FindSteepestFall(const ThermoFunction& eos, long double temperature, long double low,
                              long double high);

}  // namespace tfion
