// More's fit of the Thomas-Fermi mean ionisation (the QEOS paper of More,
// Warren, Young and Zimmerman, 1988), which equation-of-state codes use in
// place of the model itself; the cell solver also starts its search from it.
//
//   R = rho / (A Z), T0 = T / Z^(4/3)   (rho in g/cm^3, A in g/mol, T in eV)
//   Tf = T0 / (1 + T0)
//   a = a1 T0^a2 + a3 T0^a4,  b = -exp(b0 + b1 Tf + b2 Tf^7),  c = c1 Tf + c2
//   Q1 = a R^b,  Q = (R^c + Q1^c)^(1/c),  x = alpha Q^beta
//   Z* / Z = x / (1 + x + sqrt(1 + 2 x))
// with a1 = 0.003323, a2 = 0.9718, a3 = 9.26148e-5, a4 = 3.10165, b0 = -1.7630,
// b1 = 1.43175, b2 = 0.31546, c1 = -0.366667, c2 = 0.983333, alpha = 14.3139,
// beta = 0.6624. At T = 0, Q = R and Z* / Z depends on rho / (A Z) alone.
#pragma once

namespace tfion {

// Z* by the fit for nuclear charge z, mass density (g/cm^3), molar mass
// (g/mol) and temperature (eV, >= 0); the arguments must be positive and
// finite (the temperature may be 0).
long double MoreIonization(long double z, long double density, long double molarMass,
                           long double temperatureEv);

}  // namespace tfion
