// The corrections of the free atom's and ion's energy beyond the bare model,
// the next terms of the semiclassical expansion: the Scott term Z^2 / 2 of
// the innermost electrons, the Dirac exchange energy of the Thomas-Fermi
// density and the quantum (gradient) correction, which is 2/9 of it. Other
// models check their own large-cell, cold limit against these.
#pragma once

#include "precise/ion_result.h"

namespace tfion {

// The corrections in hartree, each with a relative error estimate.
struct AtomCorrections {
  long double squareIntegral = 0.0L;  // J = integral of phi^2 dx over the ion
  long double scott = 0.0L;           // +Z^2 / 2
  long double exchange = 0.0L;        // -(3/4)(3/pi)^(1/3) integral of rho^(4/3) d3r
  long double quantum = 0.0L;         // (2/9) exchange
  long double corrected = 0.0L;       // E + scott + exchange + quantum
  long double scottError = 0.0L;      // relative estimates, as IonErrors
  long double exchangeError = 0.0L;   // also that of the quantum term
  long double correctedError = 0.0L;
};

// -(3/2)(4/3)^(1/3) pi^(-4/3) = -0.35881534498...: E_x = this Z^(5/3) J.
long double ExchangeConstant();

// The corrections of a solved ion (status kSolved) from its quantities and
// its profile. Reads only its argument: call it from any thread.
AtomCorrections CorrectionsOf(const IonSolution& solution);

// The exchange and quantum energies together, (11/9) E_x, of the ion with
// nuclear charge z and n electrons (0 < n <= z), in hartree: what a cold,
// large cell must approach. NaN when the ion cannot be solved.
long double ExchangeAndQuantumEnergy(long double z, long double n);

}  // namespace tfion
