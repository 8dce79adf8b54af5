// Solving one ion at once: the entry point of the command-line solver and of
// anything built on it. An ion is found by shooting on ln x0 from a fitted
// first guess; the neutral atom needs no shooting (see neutral_atom.h).
#pragma once

#include <string>

#include "precise/inward_shot.h"
#include "precise/ion_input.h"
#include "precise/ion_result.h"

namespace tfion {

// Empty when Z and N describe an ion the model has (0 < N <= Z, both finite);
// otherwise the reason.
std::string CheckIonInput(long double z, long double n);

// Empty when the input describes an ion the model has: z and n as above,
// 0 <= q <= 1, 0 < 1 - q <= 1, q + (1 - q) = 1 within 4 units of 1's last
// place, and q = 0 (the neutral atom) only with 1 - q = 1; otherwise the reason.
std::string CheckIonInput(const SolverInput& input);

// Solves the ion with nuclear charge z and n electrons, as the exact values
// of these extended numbers (see BinaryIonInput).
IonSolution SolveIon(long double z, long double n, const SolveSettings& settings = {});

// Solves the ion the input describes: the shooting takes its q and 1 - q as
// they are, and q = 0 is the neutral atom. Z and N themselves only scale the
// reduced solution (b, the electron count, <r>, E).
IonSolution SolveIon(const SolverInput& input, const SolveSettings& settings = {});

}  // namespace tfion
