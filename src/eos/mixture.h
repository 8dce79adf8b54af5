// The species of a material together: each in its own cell at the common
// temperature and the common pressure, their volumes adding up to the
// material's, solved by Newton's method on the logarithms of the species'
// densities; the material's quantities per atom (averaged over atoms) and
// its derivatives from the species' ones. One species is the species alone.
#pragma once

#include <string>
#include <vector>

#include "core/solve_status.h"
#include "eos/species_state.h"

namespace tfion {

// A species as the mixture takes it.
struct MixtureSpecies {
  long double z = 0.0L;
  long double molarMass = 0.0L;  // g/mol
  long double fraction = 0.0L;   // of the atoms, summing to 1 over the species
};

// The material's quantities per atom in atomic units: each part summed over
// the species by their atom fractions (the pressures by their volume
// fractions: partial pressures), the derivatives those of the whole.
struct MixtureState {
  SolveStatus status = SolveStatus::kNoConvergence;
  std::string reason;
  SpeciesPart electron;  // heatCapacity, dPDT, dPDLnRho of the parts left 0
  SpeciesPart ion;
  long double pressure = 0.0L;         // hartree / bohr^3 (the same in every species)
  long double heatCapacity = 0.0L;     // (dE/dT) at the material's fixed density, kB
  long double dPDT = 0.0L;             // 1 / bohr^3
  long double dPDLnRho = 0.0L;         // hartree / bohr^3
  long double zstar = 0.0L;            // averaged over atoms
  bool solid = false;                  // every species' ions below melting
  std::vector<long double> densities;  // each species' own, g/cm^3
  long double relativeError = 0.0L;    // of the first-order quantities
  long double responseError = 0.0L;    // of the derivatives
  int iterations = 0;                  // Newton steps (0 for one species)
};

// The mean molar mass per atom, g/mol.
long double MeanMolarMass(const std::vector<MixtureSpecies>& species);

// Solves the mixture at a density (g/cm^3) and a temperature (hartree).
// kNoConvergence with a reason when the pressure balance is not found (or a
// species' pressure does not grow with its density); a species' own
// failure as it gives it. Thread-safe.
MixtureState SolveMixture(const std::vector<MixtureSpecies>& species, long double density,
                          long double temperature);

}  // namespace tfion
