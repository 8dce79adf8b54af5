// The units of the equation of state: per atom in atomic units (hartree,
// bohr, kB = 1) inside, per unit mass in the units hydrodynamic codes use
// outside (GPa, MJ/kg, MJ/(kg K), K), from the same CODATA 2018 values as
// the cell, in extended precision.
#pragma once

namespace tfion {

inline constexpr long double kBoltzmannJoule = 1.380649e-23L;  // kB, J/K (exact)

// One eV of temperature in kelvin (11604.518...).
long double KelvinPerEv();

// One hartree of temperature in kelvin (315775.02...).
long double KelvinPerHartree();

// An energy per atom of molar mass A (g/mol) in hartree as MJ/kg: 2625.4996... / A.
long double MegajoulePerKgPerHartree(long double molarMass);

// An entropy per atom of molar mass A in kB as MJ/(kg K): 8.31446...e-3 / A.
long double MegajoulePerKgKelvinPerBoltzmann(long double molarMass);

}  // namespace tfion
