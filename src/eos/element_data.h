// The built-in data of the elements: symbols, standard atomic weights, and
// for the solids and liquids up to uranium the reference density, bulk
// modulus and cohesive energy where they are published (NaN where not), with
// the hydrogen isotopes D and T beside them.
#pragma once

#include <string_view>

namespace tfion {

// One element (or hydrogen isotope) as the table holds it.
struct ElementData {
  int z = 0;
  const char* symbol = "";
  long double molarMass = 0.0L;       // g/mol: standard atomic weight (conventional value
                                      // where CIAAW gives an interval), or the mass number
                                      // of the longest-lived isotope, or D's / T's atomic mass
  long double density = 0.0L;         // rho0, g/cm^3 at 293 K unless `state` says; NaN if none
  long double bulkModulus = 0.0L;     // B0, GPa (isothermal, room temperature); NaN if none
  long double cohesiveEnergy = 0.0L;  // eV per atom; NaN if none
  const char* state = nullptr;        // where rho0 is not the solid at 293 K, what it is
};

// The element or isotope of a symbol (case-sensitive: "Al", "D"), or null.
// Thread-safe.
const ElementData* ElementBySymbol(std::string_view symbol);

// The element of atomic number z (1 to 118), or null. Thread-safe.
const ElementData* ElementByNumber(long z);

// Where the element data come from, one line each for rho0, B0 and E_coh.
inline constexpr const char* kElementDensitySource = "rho0: CRC Handbook of Chemistry and Physics";
inline constexpr const char* kElementModulusSource =
    "B0: Kittel, Introduction to Solid State Physics, 8th ed., ch. 3, Table 3";
inline constexpr const char* kElementCohesionSource =
    "E_coh: Kittel, Introduction to Solid State Physics, 8th ed., ch. 3, Table 1";

}  // namespace tfion
