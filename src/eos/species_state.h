// One species of a material in its own cell: the Thomas-Fermi electrons
// (the cell and its response to T and R) and the Cowan ions at the
// species' density and the common temperature, each part with the first
// derivatives of its pressure and its heat capacity. The electrons' energy
// is measured from the cold isolated Thomas-Fermi atom.
#pragma once

#include <string>

#include "cell/cell_solver.h"
#include "core/solve_status.h"

namespace tfion {

// E_atom(Z) / Z^(7/3) of the free neutral Thomas-Fermi atom, hartree:
// -(3/7) (-phi'(0)) / b0 with -phi'(0) = 1.588071022611375313 and
// b0 = (1/2)(3 pi / 4)^(2/3).
inline constexpr long double kAtomEnergyCoefficient = -0.768745124213661672L;

// One part (electrons or ions) of one species, per atom, atomic units.
struct SpeciesPart {
  long double freeEnergy = 0.0L;    // hartree
  long double energy = 0.0L;        // hartree
  long double entropy = 0.0L;       // kB
  long double pressure = 0.0L;      // hartree / bohr^3
  long double heatCapacity = 0.0L;  // (dE/dT) at fixed rho, kB
  long double dPDT = 0.0L;          // (dP/dT) at fixed rho, 1 / bohr^3
  long double dPDLnRho = 0.0L;      // (dP/d ln rho) at fixed T, hartree / bohr^3
};

struct SpeciesState {
  SolveStatus status = SolveStatus::kNoConvergence;
  std::string reason;  // empty when solved
  SpeciesPart electron;
  SpeciesPart ion;
  long double zstar = 0.0L;
  long double mu = 0.0L;      // the cell's chemical potential, hartree
  long double volume = 0.0L;  // per atom, bohr^3
  bool solid = false;         // the ions below their melting temperature
  // The largest relative error of the cell's first-order quantities, and of its response.
  long double relativeError = 0.0L;
  long double responseError = 0.0L;
};

// The species of nuclear charge z and molar mass (g/mol) at a density
// (g/cm^3) and a temperature (hartree, 0 allowed), its cell solved with
// the settings given (a first guess of the search, say). Thread-safe.
SpeciesState SolveSpecies(long double z, long double molarMass, long double density,
                          long double temperature, const CellSettings& settings = {});

// The cell search's first guess (CellSettings::firstTheta) for a chemical
// potential mu (hartree) found near this state: mu / T, or ln(mu b / Z) at
// T = 0 (NaN, the solver's own guess, where that has no logarithm).
long double ThetaNear(long double z, long double mu, long double temperature);

}  // namespace tfion
