// More's fit of the Thomas-Fermi mean ionisation (the QEOS paper of More,
// Warren, Young and Zimmerman, Phys. Fluids 31, 3059 (1988), Table IV), which
// equation-of-state codes use in place of the model itself; the cell solver
// also starts its search from it.
//
//   R = rho / (A Z), T0 = T / Z^(4/3)   (rho in g/cm^3, A in g/mol, T in eV)
//   Tf = T0 / (1 + T0)
//   a = a1 T0^a2 + a3 T0^a4,  b = -exp(b0 + b1 Tf + b2 Tf^7),  c = c1 Tf + c2
//   Q1 = a R^b,  Q = (R^c + Q1^c)^(1/c),  x = alpha Q^beta
//   Z* / Z = x / (1 + x + sqrt(1 + 2 x))
// with the constants of kMoreFit below. At T = 0, Q = R and Z* / Z depends on
// rho / (A Z) alone.
#pragma once

namespace tfion {

// The fit's constants, to the digits the paper gives.
struct MoreFitConstants {
  long double a1, a2, a3, a4;
  long double b0, b1, b2;
  long double c1, c2;
  long double alpha, beta;
};
inline constexpr MoreFitConstants kMoreFit = {
    0.003323L,  0.971832L, 9.26148e-5L, 3.10165L,  // a1 .. a4
    -1.7630L,   1.43175L,  0.31546L,               // b0 .. b2
    -0.366667L, 0.983333L,                         // c1, c2
    14.3139L,   0.6624L,                           // alpha, beta
};

// Z* by the fit for nuclear charge z, mass density (g/cm^3), molar mass
// (g/mol) and temperature (eV, >= 0); the arguments must be positive and
// finite (the temperature may be 0). Thread-safe.
long double MoreIonization(long double z, long double density, long double molarMass,
                           long double temperatureEv);

}  // namespace tfion
