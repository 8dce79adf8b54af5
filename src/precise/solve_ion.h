// Solving one ion at once: the entry point of the command-line solver and of
// anything built on it. An ion is found by shooting on ln x0 from a fitted
// first guess; the neutral atom needs no shooting (see neutral_atom.h).
#pragma once

#include <string>

#include "precise/inward_shot.h"
#include "precise/ion_result.h"

namespace tfion {

// Empty when Z and N describe an ion the model has (0 < N <= Z, both finite);
// otherwise the reason.
std::string CheckIonInput(long double z, long double n);

// Solves the ion with nuclear charge z and n electrons.
IonSolution SolveIon(long double z, long double n, const SolveSettings& settings = {});

}  // namespace tfion
