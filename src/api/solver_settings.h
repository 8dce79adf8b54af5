// The public solver settings beside the solver's own: their defaults are
// the solver's, each field is checked against the range the solver can
// work in, and a checked value becomes the solver's settings.
#pragma once

#include <string>

#include <tfion/ion.h>

#include "precise/inward_shot.h"

namespace tfion {

// Empty when every field is in its range; otherwise which one is not.
std::string SettingsProblem(const SolverSettings& settings);

// The same settings for the solver; they must have been checked.
SolveSettings InternalSettings(const SolverSettings& settings);

}  // namespace tfion
