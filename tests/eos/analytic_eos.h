// Equations of state with closed forms, in reduced units (the gas constant
// and the mass 1), for the tests of the curves built on the equation of
// state: the ideal gas, the van der Waals fluid and a gas that ionises, whose
// Hugoniot turns past the ideal gas's compression and comes back to it.
#pragma once

#include <cmath>

#include "eos/thermo_function.h"

namespace tfion::testing {

// P = rho T, E = c_V T with c_V = 1 / (gamma - 1), S = c_V ln T - ln rho.
inline ThermoPoint IdealGas(long double gamma, long double rho, long double t) {
  const long double cv = 1.0L / (gamma - 1.0L);
  ThermoPoint p;
  p.pressure = rho * t;
  p.energy = cv * t;
  p.entropy = cv * std::log(t) - std::log(rho);
  p.freeEnergy = p.energy - t * p.entropy;
  p.dPdRho = t;
  p.dPdT = rho;
  p.dEdRho = 0.0L;
  p.dEdT = cv;
  return p;
}

// P = rho T / (1 - b rho) - a rho^2, E = (3/2) T - a rho,
// S = (3/2) ln T + ln(1/rho - b): T_c = 8a/27b, rho_c = 1/3b, P_c = a/27b^2.
inline ThermoPoint VanDerWaals(long double a, long double b, long double rho, long double t) {
  ThermoPoint p;
  if (!(rho * b < 1.0L)) {
    p.ok = false;
    p.reason = "denser than the molecules' own volume";
    return p;
  }
  const long double free = 1.0L - b * rho;
  p.pressure = rho * t / free - a * rho * rho;
  p.energy = 1.5L * t - a * rho;
  p.entropy = 1.5L * std::log(t) + std::log(1.0L / rho - b);
  p.freeEnergy = p.energy - t * p.entropy;
  p.dPdRho = t / (free * free) - 2.0L * a * rho;
  p.dPdT = rho / free;
  p.dEdRho = -a;
  p.dEdT = 1.5L;
  return p;
}

// A gas whose particles gain up to zmax free electrons each, Z(T) = zmax
// T^2 / (T^2 + ti^2), at the energy i per electron: P = rho T (1 + Z), E =
// (3/2) T (1 + Z) + i Z. Its Gruneisen coefficient dips below 2/3 where it
// ionises, so its Hugoniot compresses past 4 and returns to 4 when hot.
// (Only P, E and their derivatives: the Hugoniot needs no more.)
struct IonisingGas {
  long double zmax = 3.0L, ti = 10.0L, i = 30.0L;

  long double Z(long double t) const { return zmax * t * t / (t * t + ti * ti); }
  long double DZ(long double t) const {
    const long double d = t * t + ti * ti;
    return zmax * 2.0L * t * ti * ti / (d * d);
  }
  ThermoPoint operator()(long double rho, long double t) const {
    ThermoPoint p;
    const long double z = Z(t), dz = DZ(t);
    p.pressure = rho * t * (1.0L + z);
    p.energy = 1.5L * t * (1.0L + z) + i * z;
    p.dPdRho = t * (1.0L + z);
    p.dPdT = rho * (1.0L + z + t * dz);
    p.dEdRho = 0.0L;
    p.dEdT = 1.5L * (1.0L + z + t * dz) + i * dz;
    return p;
  }
};

}  // namespace tfion::testing
