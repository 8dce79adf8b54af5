// The equation of state as the curves built on it see it: a function of the
// density and the temperature giving the pressure, the energies and their
// first derivatives. The Hugoniot, the Maxwell construction and the critical
// point are written over this view, so that tests can hand them analytic
// equations of state and the library the whole material's.
#pragma once

#include <functional>
#include <string>

namespace tfion {

// One state, in any consistent units in which a pressure over a density is a
// specific energy (GPa, g/cm^3, MJ/kg; or reduced units) and with the
// temperature in one unit throughout (the derivatives in T per that unit).
struct ThermoPoint {
  bool ok = true;      // false: no state here, `reason` says why
  std::string reason;  // one line, empty when ok
  long double pressure = 0.0L;
  long double energy = 0.0L;      // specific
  long double freeEnergy = 0.0L;  // specific
  long double entropy = 0.0L;     // specific, per unit of temperature
  long double dPdRho = 0.0L;      // at fixed T
  long double dPdT = 0.0L;        // at fixed density
  long double dEdRho = 0.0L;      // at fixed T
  long double dEdT = 0.0L;        // at fixed density: C_V
};

// The equation of state at (density > 0, temperature > 0).
using ThermoFunction = std::function<ThermoPoint(long double density, long double temperature)>;

}  // namespace tfion
