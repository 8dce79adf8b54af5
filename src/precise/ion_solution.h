// What solving one ion gives: the physical quantities in atomic units (bohr,
// hartree), the reduced integrals they come from, and an estimate of the
// relative error of each quantity. The neutral atom (N = Z) has an infinite
// boundary radius.
#pragma once

namespace tfion {

// Estimated relative errors, each meant as a bound on the true error.
struct IonErrors {
  long double x0 = 0.0L;          // also of r0 and Ef (0 for the neutral atom)
  long double slope0 = 0.0L;      // of -phi'(0)
  long double electrons = 0.0L;   // of the electron count from the density
  long double meanRadius = 0.0L;  // of <r>
  long double energy = 0.0L;      // of E
};

struct IonQuantities {
  long double z = 0.0L;           // nuclear charge Z (input)
  long double n = 0.0L;           // number of electrons N (input)
  long double q = 0.0L;           // degree of ionisation (Z - N) / Z
  long double b = 0.0L;           // length scale, bohr: x = r / b
  bool neutral = false;           // N = Z: x0, r0 infinite, Ef = 0
  long double x0 = 0.0L;          // reduced boundary radius (infinity when neutral)
  long double r0 = 0.0L;          // boundary radius b x0, bohr
  long double slope0 = 0.0L;      // -phi'(0)
  long double ef = 0.0L;          // boundary energy term -(Z - N) / r0, hartree
  long double electrons = 0.0L;   // electron count integrated from the density
  long double meanRadius = 0.0L;  // <r> = (1/N) integral of r rho d3r, bohr
  long double energy = 0.0L;      // total energy E, hartree
  // The reduced integrals over 0 <= x <= x0 behind the quantities.
  long double countIntegral = 0.0L;   // of phi^(3/2) x^(1/2) dx (= N / Z)
  long double radiusIntegral = 0.0L;  // of (phi x)^(3/2) dx
  long double areaIntegral = 0.0L;    // of psi dx, psi = phi - q (1 - x / x0) the excess over
                                      // the boundary line (phi itself when neutral)
  long double energyTerm = 0.0L;      // -phi'(0) - q^2 / x0, a sum of positive terms
  IonErrors error;
  int shots = 0;  // trial radii integrated
  int steps = 0;  // Taylor steps of the last one
};

}  // namespace tfion
