// A material's model as the curves of the equation of state see it (the
// Hugoniot, the coexistence, the critical point): a function of the density
// (g/cm^3) and the temperature (eV) with the values in the public units
// (GPa, MJ/kg) and the temperature derivatives per eV; and where the curves
// look for the liquid-vapour loop.
#pragma once

#include <tfion/eos.h>

#include "eos/eos_model.h"
#include "eos/thermo_function.h"

namespace tfion {

// The public state as the curves take it (its reason kept when not kOk).
ThermoPoint ThermoOf(const EosState& state);

// The model's states without the Maxwell construction. The function holds
// a reference to `model`, which must outlive it.
ThermoFunction ModelFunction(const EosModel& model);

// The densities between which the loop is looked for: from 1e-6 of the
// reference density up to it (the liquid of coexistence lies below rho0,
// where the cold material has P = 0).
struct LoopRange {
  long double low = 0.0L;
  long double high = 0.0L;
};
LoopRange LoopRangeOf(const EosModel& model);

}  // namespace tfion
