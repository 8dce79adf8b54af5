// What a solve hands back: a status, the reason when it failed, and for a
// solved ion its quantities and its solution as a function of x. Shared by
// the shooting for an ion and the integration of the neutral atom.
#pragma once

#include <string>

#include "core/solve_status.h"
#include "precise/ion_profile.h"
#include "precise/ion_solution.h"

namespace tfion {

struct IonSolution {
  SolveStatus status = SolveStatus::kBadInput;
  std::string reason;        // why, when not solved (one line, no final stop)
  IonQuantities quantities;  // valid when solved
  IonProfile profile;        // phi, phi' and the electrons inside, when solved
};

}  // namespace tfion
