// What solving one cell gives: the state's quantities in atomic units
// (hartree, bohr, kB = 1), an absolute error estimate beside each, and a
// status with a one-line reason when the state cannot be given.
#pragma once

#include <string>

#include "core/solve_status.h"

namespace tfion {

// Estimated absolute errors, each meant as a bound on the true error.
struct CellErrors {
  long double mu = 0.0L;
  long double zstar = 0.0L;
  long double pressure = 0.0L;
  long double energy = 0.0L;
  long double freeEnergy = 0.0L;
  long double entropy = 0.0L;
  long double electrons = 0.0L;
};

struct CellResult {
  SolveStatus status = SolveStatus::kNoConvergence;
  std::string reason;  // empty when solved
  // The state asked for.
  long double z = 0.0L;            // nuclear charge Z
  long double radius = 0.0L;       // cell radius R, bohr
  long double temperature = 0.0L;  // T, hartree
  // The reduced cell: x = r / b, tau = b T / Z.
  long double lengthScale = 0.0L;  // b = (1/2)(3 pi / 4)^(2/3) / Z^(1/3), bohr
  long double x0 = 0.0L;           // R / b
  long double slope0 = 0.0L;       // -phi'(0), phi = r (V + mu) / Z
  // The quantities.
  long double mu = 0.0L;               // chemical potential, hartree
  long double zstar = 0.0L;            // (4 pi / 3) R^3 n(R)
  long double pressure = 0.0L;         // electron pressure, hartree / bohr^3
  long double kineticEnergy = 0.0L;    // hartree
  long double potentialEnergy = 0.0L;  // electron-nucleus plus electron-electron, hartree
  long double energy = 0.0L;           // kinetic plus potential, hartree
  long double entropy = 0.0L;          // per atom, kB
  long double freeEnergy = 0.0L;       // E - T S, hartree
  long double electrons = 0.0L;        // the integral of the density (equals Z)
  CellErrors error;
  // The largest error relative to its quantity, with mu measured against
  // max(|mu|, T) and E and F against the sum of the magnitudes of their terms,
  // since these pass through 0.
  long double relativeError = 0.0L;
  int shots = 0;        // integrations from the edge to the nucleus
  int steps = 0;        // steps of the last one
  int evaluations = 0;  // of the equations' right side, over every shot
};

}  // namespace tfion
