// Materials by name: an element (symbol or Z) or a chemical formula with
// whole or decimal counts ("CH", "H2O", "C1H1.38"; D and T are hydrogen's
// isotopes), with the built-in reference data (molar masses; the solid's or
// liquid's reference density, bulk modulus and cohesive energy) and their
// sources.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/solve_status.h"

namespace tfion {

// One species of a material: its atoms' nuclear charge, molar mass and count
// in the formula.
struct Species {
  long double z = 0.0L;
  long double molarMass = 0.0L;  // g/mol
  long double count = 0.0L;      // atoms in one formula unit, > 0
  std::string symbol;            // "H", "D", "Al"
};

// A material read from its name. The reference values are NaN where none
// is built in.
struct Material {
  SolveStatus status = SolveStatus::kSolved;
  std::string reason;  // why the name was refused, one line; empty when kOk
  std::string name;    // as given, blanks around removed
  std::vector<Species> species;
  long double referenceDensity = 0.0L;  // rho0, g/cm^3
  long double bulkModulus = 0.0L;       // B0 (isothermal), GPa
  long double cohesiveEnergy = 0.0L;    // measured, eV per atom
  std::string source;                   // where the reference values come from
};

// Reads a material's name: kBadInput and the reason for an unknown element
// or formula, or a count <= 0. Thread-safe.
Material ReadMaterial(std::string_view name);

}  // namespace tfion
