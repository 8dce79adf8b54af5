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
  std::string source;                   // where the reference values come from ("" if none)
  std::string compound;                 // the built-in compound's name ("water"), or ""
};

// Reads a material's name (blanks around it ignored): an atomic number from 1
// to 118 ("13"), or a formula of case-sensitive symbols each followed by an
// optional whole or decimal count ("Al", "H2O", "C1H1.38", "DT"); a symbol
// given twice adds up ("CH3CH3" is C2H6), in the order first met. One element
// (in any count) has its own reference data, a formula in the proportions of
// a built-in compound ("CH", "C8H8", "OH2") the compound's; any other formula
// none (NaN and no source). kBadInput and a one-line reason naming what is
// wrong for an empty name, an unknown element, a count of 0 or a malformed
// one, or a stray character. Thread-safe.
Material ReadMaterial(std::string_view name);

// The mean nuclear charge and the mean molar mass (g/mol) per atom of a
// material, its species weighted by their counts; NaN for no species.
// Thread-safe.
long double MeanCharge(const Material& material);
long double MeanMolarMass(const Material& material);

}  // namespace tfion
