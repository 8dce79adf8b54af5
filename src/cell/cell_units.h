// The units of the cell model: the cell radius from a mass density and a
// molar mass, and the conversions between atomic units (hartree, bohr) and
// the units of the interface, from the CODATA 2018 values, in extended
// precision throughout so that they keep every digit of a result.
#pragma once

namespace tfion {

inline constexpr long double kBohrCm = 0.529177210903e-8L;           // bohr radius, cm
inline constexpr long double kAvogadro = 6.02214076e23L;             // per mol
inline constexpr long double kHartreeEv = 27.211386245988L;          // hartree, eV
inline constexpr long double kElectronVoltJoule = 1.602176634e-19L;  // eV, J

// The radius R (bohr) of the sphere holding one atom at mass density
// `density` (g/cm^3) with molar mass `molarMass` (g/mol):
// (4 pi / 3) R^3 = molarMass / (density N_A).
long double CellRadiusFromDensity(long double density, long double molarMass);

// The mass density (g/cm^3) whose cell has radius `radius` (bohr).
long double DensityFromCellRadius(long double radius, long double molarMass);

// One hartree per cubic bohr in GPa (29421.015697...).
long double GpaPerAtomicPressure();

}  // namespace tfion
