// The Maxwell construction in a state of the equation of state: below the
// critical temperature, a state between the coexisting densities of its
// isotherm becomes the lever rule's mixture of the liquid and the vapour
// (MaterialRequest::maxwell), with its phase two-phase.
#pragma once

#include <tfion/eos.h>

#include "eos/eos_model.h"

namespace tfion {

// `state` (solved on `model` without the construction) as the construction
// gives it: unchanged outside the coexistence (at or above rho0, where the
// cold material is at P = 0, and where the isotherm has no loop); inside,
// every quantity and part by the lever rule, P the coexistence pressure,
// (dP/drho)_T = 0, (dP/dT)_rho its Clapeyron slope, C_V with the heat of the
// phase change, and the sound speed and Grueneisen coefficient from them.
// kNoConvergence and the reason where the coexistence is not found.
EosState WithMaxwell(const EosModel& model, const EosState& state);

}  // namespace tfion
