// The bonding (cold-curve) correction of the equation of state: a term of the
// density alone, E_b(rho) = -E0 exp(b (1 - (rho0 / rho)^(1/3))) per atom (0
// for atoms far apart), fitted so that the whole material has P = 0 and the
// bulk modulus B0 at its reference density rho0 and T = 0.
#pragma once

#include <string>

#include "core/solve_status.h"

namespace tfion {

// The correction's constants, or why a material has none.
struct BondingFit {
  SolveStatus status = SolveStatus::kSolved;
  std::string reason;            // empty when kSolved
  long double density = 0.0L;    // rho0, g/cm^3
  long double molarMass = 0.0L;  // per atom, g/mol
  long double e0 = 0.0L;         // E0, hartree per atom
  long double b = 0.0L;          // the exponent, > 0
};

// Fits E0 and b at the reference density rho0 (g/cm^3) of a material of
// molar mass (g/mol per atom), given the pressure P_c (hartree / bohr^3) and
// the modulus B_c = rho dP_c/drho (same unit) of the rest of the model there
// at T = 0, and the modulus B0 to reach (hartree / bohr^3). kBadInput with a
// reason when no fit has b > 0 (the rest of the model is not stiffer than
// the material) or when P_c <= 0, or for an argument that is not a positive
// finite number. Thread-safe.
BondingFit FitBonding(long double density, long double molarMass, long double coldPressure,
                      long double coldModulus, long double bulkModulus);

// The correction at one density, per atom.
struct BondingParts {
  long double energy = 0.0L;    // E_b = F_b, hartree (S_b = 0)
  long double pressure = 0.0L;  // P_b = -dE_b/dV, hartree / bohr^3 (< 0)
  long double dPDLnRho = 0.0L;  // d P_b / d ln rho, hartree / bohr^3
};

// The correction at a density (g/cm^3, > 0) for a fit; all parts 0 for a
// refused fit or one with E0 = 0 (no correction). Thread-safe.
BondingParts BondingTerm(const BondingFit& fit, long double density);

}  // namespace tfion
