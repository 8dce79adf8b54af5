// The equation of state of a whole material for hydrodynamic codes: the
// Thomas-Fermi electrons of each species in its cell, the Cowan ions and a
// bonding correction fitted to the reference density and bulk modulus, with
// the derivatives a code needs, in g/cm^3, eV and K, GPa, MJ/kg, km/s.
// Each function reads only its arguments: call it from any thread.
#pragma once

#include <optional>
#include <string>

#include <tfion/export.h>
#include <tfion/request.h>
#include <tfion/status.h>

namespace tfion {

// A material is an element ("Al", "13") or a formula ("CH", "H2O",
// "C1H1.38"; D and T are hydrogen's isotopes); a mixture's species share the
// temperature and the total pressure, their volumes adding up. The zero of
// energy: the cold material at its reference density, each part (electron,
// ion, bonding) measured from its own value there (without the bonding
// correction: the cold isolated atoms, nothing shifted).

// The material and how it is modelled, shared by every request about it.
struct MaterialRequest {
  std::string name;                        // element or formula
  std::optional<Number> referenceDensity;  // rho0, g/cm^3: gives or overrides the built-in
  std::optional<Number> bulkModulus;       // B0 (isothermal), GPa: the same
  bool bonding = true;                     // false leaves the bonding correction out
  bool maxwell = false;  // true replaces the van der Waals loop by the Maxwell construction
};

// One state of a material.
struct EosRequest {
  MaterialRequest material;
  Number density;      // g/cm^3, > 0
  Number temperature;  // eV, >= 0
};

// The names under which a caller shows the request's fields in reasons:
// the library's (and Python's) by default; the command line gives its
// options' names ("--density").
struct EosNames {
  std::string_view material = "the material";
  std::string_view density = "the density";
  std::string_view temperature = "the temperature";
  std::string_view referenceDensity = "the reference density";
  std::string_view bulkModulus = "the bulk modulus";
};

// A quantity's three parts; the total is their sum.
struct EosParts {
  long double electron = 0.0L;
  long double ion = 0.0L;
  long double bonding = 0.0L;  // the cold-curve correction (0 for the entropy)
};

enum class Phase : int {
  kSolid = 0,     // the ions below their melting temperature
  kFluid = 1,     // above it
  kTwoPhase = 2,  // inside the liquid-vapour coexistence (with the Maxwell construction)
};

// The state, or the status and reason why there is none. Specific
// quantities are per unit mass.
struct EosState {
  Status status = Status::kBadInput;
  std::string reason;            // why, when the status is not kOk (one line)
  std::string material;          // the material's name as read
  long double z = 0.0L;          // mean nuclear charge per atom
  long double molarMass = 0.0L;  // mean molar mass per atom, g/mol
  long double density = 0.0L;    // g/cm^3
  long double temperatureEv = 0.0L;
  long double temperatureK = 0.0L;
  long double zstar = 0.0L;         // mean ionisation, averaged over atoms
  long double pressure = 0.0L;      // GPa
  EosParts pressureParts;           // GPa
  long double energy = 0.0L;        // MJ/kg
  EosParts energyParts;             // MJ/kg
  long double freeEnergy = 0.0L;    // MJ/kg
  EosParts freeEnergyParts;         // MJ/kg
  long double entropy = 0.0L;       // MJ/(kg K)
  EosParts entropyParts;            // MJ/(kg K)
  long double heatCapacity = 0.0L;  // C_V, MJ/(kg K)
  long double dPdT = 0.0L;          // (dP/dT) at fixed density, GPa/K
  long double dPdRho = 0.0L;        // (dP/drho) at fixed T, GPa cm^3/g
  long double soundSpeed = 0.0L;    // adiabatic, km/s; NaN where not real
  long double gruneisen = 0.0L;     // (1/rho) (dP/de) at fixed density; NaN at T = 0
  Phase phase = Phase::kFluid;
  long double relativeError = 0.0L;  // the largest of the first-order quantities'
};

// kOk when the request is a state the model has; otherwise kBadInput and
// the reason, as SolveEos would give it, in the words of `names`.
TFION_API InputCheck CheckEos(const EosRequest& request,
                              const EosNames& names = EosNames()) noexcept;

// Solves one state. kBadInput as CheckEos gives it (also a material without
// the reference data its bonding correction needs); kNoConvergence,
// kAccuracyNotReached or kOverflow when a cell or the mixture's pressure
// balance is not solved to the library's accuracy.
TFION_API EosState SolveEos(const EosRequest& request, const EosNames& names = EosNames()) noexcept;

// What the model takes for a material and what it makes of it.
struct MaterialReference {
  Status status = Status::kBadInput;
  std::string reason;
  std::string material;
  long double z = 0.0L;                 // mean per atom
  long double molarMass = 0.0L;         // mean per atom, g/mol
  long double referenceDensity = 0.0L;  // rho0, g/cm^3 (NaN where none is known)
  long double bulkModulus = 0.0L;       // B0, GPa (NaN where none is known)
  long double cohesiveEnergy = 0.0L;  // the model's: E(far apart, T = 0) - E(rho0, 0), eV per atom
  long double measuredCohesiveEnergy = 0.0L;  // eV per atom, NaN where none is built in
  std::string source;                         // of the built-in reference data
};

// The material's reference data and the model's cohesive energy.
TFION_API MaterialReference ReferenceOf(const MaterialRequest& material,
                                        const EosNames& names = EosNames()) noexcept;

}  // namespace tfion
