// The equation of state of one material, made ready once and then solved
// at any number of states: the species as the mixture takes them, the
// bonding correction fitted at the reference density and T = 0, and the
// zero of energy (each part's value in the cold material at its reference
// density). Per atom, atomic units; the public API converts.
#pragma once

#include <string>
#include <vector>

#include "core/solve_status.h"
#include "eos/bonding.h"
#include "eos/material.h"
#include "eos/mixture.h"

namespace tfion {

// The parts' constant offsets, hartree per atom, subtracted from E and F.
struct EnergyZero {
  long double electron = 0.0L;
  long double ion = 0.0L;
  long double bonding = 0.0L;
};

struct EosModel {
  SolveStatus status = SolveStatus::kBadInput;
  std::string reason;  // why the material has no model, one line
  Material material;
  std::vector<MixtureSpecies> species;
  long double z = 0.0L;                 // mean nuclear charge per atom
  long double molarMass = 0.0L;         // mean per atom, g/mol
  long double referenceDensity = 0.0L;  // rho0 used (NaN where none), g/cm^3
  long double bulkModulus = 0.0L;       // B0 used (NaN where none), GPa
  bool bonding = false;
  BondingFit fit;   // with bonding
  EnergyZero zero;  // all 0 without bonding (the cold isolated atoms are the zero)
  // E(far apart, T = 0) - E(rho0, 0), hartree per atom (NaN without rho0).
  long double cohesiveEnergy = 0.0L;
};

// The reference values a caller gives or overrides (NaN: take the built-in).
struct ModelChoice {
  long double referenceDensity;  // g/cm^3
  long double bulkModulus;       // GPa
  bool bonding = true;
};

// Makes the model of a material read by ReadMaterial. kBadInput with a
// reason when the bonding correction needs reference values the material
// lacks or cannot be fitted; a cell's failure at the reference state as it
// comes. Thread-safe.
EosModel PrepareEosModel(const Material& material, const ModelChoice& choice);

// One state of the model: per atom, atomic units.
struct EosPart {
  long double freeEnergy = 0.0L;  // hartree
  long double energy = 0.0L;      // hartree
  long double entropy = 0.0L;     // kB
  long double pressure = 0.0L;    // hartree / bohr^3
};

struct EosPoint {
  SolveStatus status = SolveStatus::kNoConvergence;
  std::string reason;
  EosPart electron;
  EosPart ion;
  EosPart bonding;
  EosPart total;
  long double heatCapacity = 0.0L;  // kB
  long double dPDT = 0.0L;          // 1 / bohr^3
  long double dPDLnRho = 0.0L;      // hartree / bohr^3
  long double zstar = 0.0L;
  bool solid = false;
  std::vector<long double> densities;  // each species' own, g/cm^3
  long double relativeError = 0.0L;
  long double responseError = 0.0L;
};

// The model at a density (g/cm^3, > 0) and temperature (hartree, >= 0).
EosPoint SolveEosPoint(const EosModel& model, long double density, long double temperature);

}  // namespace tfion
