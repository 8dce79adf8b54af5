// Solving one ion at once: the entry point of the command-line solver and of
// anything built on it. An ion is found by shooting on ln x0 from a fitted
// first guess; the neutral atom needs no shooting (see neutral_atom.h).
#pragma once

#include <string>

#include "solve/inward_shot.h"
#include "solve/ion_profile.h"
#include "solve/ion_solution.h"

namespace tfion {

enum class SolveStatus {
  kSolved,
  kBadInput,       // Z or N outside 0 < N <= Z, or not finite
  kNoConvergence,  // the shooting did not meet its residual; no numbers given
};

struct IonSolution {
  SolveStatus status = SolveStatus::kBadInput;
  std::string reason;           // why, when not solved (one line, no final stop)
  IonQuantities quantities;     // valid when solved
  IonProfile profile;           // phi, phi' and the electrons inside, when solved
};

// Empty when Z and N describe an ion the model has (0 < N <= Z, both finite);
// otherwise the reason.
std::string CheckIonInput(long double z, long double n);

// Solves the ion with nuclear charge z and n electrons.
IonSolution SolveIon(long double z, long double n, const SolveSettings& settings = {});

}  // namespace tfion
