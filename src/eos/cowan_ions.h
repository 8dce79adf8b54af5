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
  long double entropyOffset = 0.0L;       // dS0, kB: the constant removed from S
  bool solid = false;                     // T < T_m (and at T = 0)
};

// The fits (xi = 9 z^0.3 rho / A, b = 0.6 z^(1/9)): T_m = 0.32 xi^(2b + 10/3)
// / (1 + xi)^4 eV, theta = 1.68 xi^(b + 2) / ((1 + xi)^2 (z + 22)) eV, the
// solid's Grueneisen gamma_s = b + 2 / (1 + xi), the fluid's 3 gamma_s - 1.
// Two choices of this program:
// - The fluid carries the solid's quantum term q(u) = F_s / T - (3 ln u - 1)
//   (u = theta / T, the full Debye free energy less its classical limit), so
//   that F, S, E and P are continuous at T_m (only C_V jumps, by -1/2); q
//   falls as 3u^2/40, so the fluid still tends to the ideal gas. The fluid's
//   C_V = C_s(u) - 3/2 + (T_m / T)^(1/3) then turns negative between T_m and
//   about theta / 3 where theta / T_m > 7.5: at low density only (below about
//   a tenth of rho0 for metals), where theta < 1e-3 eV.
// - The model's constant entropy offset dS0(z, A) is removed in both phases
//   (S - dS0, F + T dS0), so that S tends to the Sackur-Tetrode entropy of
//   the nuclei (mass A u - z m_e, no spin) as T grows. P, E, C_V and the phases do not
//   change; the solid's entropy then tends to -dS0 (not 0) as T -> 0.
//
// The Cowan ions of nuclear charge z and molar mass (g/mol) at a density
// (g/cm^3, > 0) and a temperature (hartree, 0 allowed). Every value is NaN
// when an argument is out of its range (z, molarMass or density <= 0, a
// negative temperature, NaN or infinity). Thread-safe.
IonParts CowanIons(long double z, long double molarMass, long double density,
                   long double temperature);

}  // namespace tfion
