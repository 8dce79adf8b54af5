// The built-in compounds: their formulas and the reference density and bulk
// modulus that the bonding correction is fitted to, each with its source.
#pragma once

#include <cstddef>

namespace tfion {

// One atom of a compound's formula unit.
struct CompoundAtom {
  const char* symbol = "";
  long double count = 0.0L;
};

struct CompoundData {
  const char* formula = "";        // as the README names it: "CH", "H2O"
  const char* name = "";           // "polystyrene"
  CompoundAtom atoms[2];           // the species and their counts in the formula unit
  long double density = 0.0L;      // rho0, g/cm^3
  long double bulkModulus = 0.0L;  // B0, GPa
  const char* source = "";
};

// The built-in compounds and their number. Thread-safe (constant data).
const CompoundData* Compounds();
std::size_t CompoundCount();

}  // namespace tfion
