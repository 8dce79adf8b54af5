// The ions' part of the equation of state: the Cowan model, a Debye solid
// below the melting temperature T_m(rho) and a fluid above it that reaches
// the ideal gas of nuclei as T grows. Analytic, with its derivatives; per
// atom in atomic units (hartree, bohr, kB = 1), the density in g/cm^3 as the
// model's fits take it.
#pragma once

namespace tfion {

// The ions of one species at one state, per atom.
struct IonParts {
  long double freeEnergy = 0.0L;          // F_i, hartree (the zero point included)
  long double energy = 0.0L;              // E_i, hartree
  long double entropy = 0.0L;             // S_i, kB
  long double pressure = 0.0L;            // P_i, hartree / bohr^3
  long double heatCapacity = 0.0L;        // C_V = (d E_i / d T) at fixed rho, kB
  long double dPDT = 0.0L;                // (d P_i / d T) at fixed rho, 1 / bohr^3
  long double dPDLnRho = 0.0L;            // (d P_i / d ln rho) at fixed T, hartree / bohr^3
  long double meltingTemperature = 0.0L;  // T_m(rho), hartree
  long double debyeTemperature = 0.0L;    // theta(rho), hartree
  bool solid = false;                     // T < T_m
};

// The Cowan ions of nuclear charge z and molar mass (g/mol) at a density
// (g/cm^3, > 0) and a temperature (hartree, 0 allowed). Thread-safe.
IonParts CowanIons(long double z, long double molarMass, long double density,
                   long double temperature);

}  // namespace tfion
