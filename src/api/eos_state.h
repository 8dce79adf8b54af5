// The model's state in the public form: per atom in atomic units turned
// into per mass in the units hydrodynamic codes use, the derivatives a code
// needs (C_V, dP/dT, dP/drho, the adiabatic sound speed, the Grueneisen
// coefficient) formed from the model's own, and the phase.
#pragma once

#include <tfion/eos.h>

#include "eos/eos_model.h"

namespace tfion {

// The state of `model` at `density` (g/cm^3) and temperature (eV): solved,
// or its status and reason. The material's name is left to the caller.
EosState SolveModelState(const EosModel& model, long double density, long double temperatureEv);

}  // namespace tfion
