// The Cowan ions: the fits of the melting and Debye temperatures, the Debye
// solid with the full Debye function, and the fluid that carries the same
// quantum term, so that both phases meet at T_m; every derivative in closed
// form from the logarithmic derivatives of the fits.
#include "eos/cowan_ions.h"

#include <cmath>
#include <limits>

#include "cell/cell_units.h"
#include "eos/debye.h"

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
// The atomic mass constant in electron masses (CODATA 2018).
constexpr long double kAtomicMassInElectronMasses = 1822.888486209L;
// theta^2 / T_m = kThetaSquaredOverMelting xi^(2/3) / (z + 22)^2 eV (1.68^2 / 0.32).
constexpr long double kThetaSquaredOverMelting = 8.82L;

IonParts NotANumber() {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  IonParts p;
  p.freeEnergy = p.energy = p.entropy = p.pressure = nan;
  p.heatCapacity = p.dPDT = p.dPDLnRho = nan;
  p.meltingTemperature = p.debyeTemperature = p.entropyOffset = nan;
  return p;
}

bool Positive(long double x) { return x > 0.0L && std::isfinite(x); }

// The Debye solid's parts per atom at theta and T > 0, with the quantum
// term and the series rest that the fluid borrows.
struct DebyeSolidParts {
  long double free = 0.0L;         // F_s
  long double energy = 0.0L;       // E_s
  long double entropy = 0.0L;      // S_s
  long double capacity = 0.0L;     // C_V,s
  long double energySlope = 0.0L;  // (d E_s / d theta)_T = 9/8 + 3 D'(u)
  long double quantum = 0.0L;      // q(u) = F_s / T - (3 ln u - 1)
  long double rest = 0.0L;         // D(u) - 1 + 3u/8
};

DebyeSolidParts DebyeSolid(long double theta, long double t) {
  const long double u = theta / t;
  const DebyeValues d = Debye(u);
  const long double logGap = std::log(-std::expm1(-u));  // ln(1 - e^(-u))
  DebyeSolidParts s;
  s.free = 1.125L * theta + 3.0L * t * logGap - t * d.value;
  s.energy = 1.125L * theta + 3.0L * t * d.value;
  s.entropy = 4.0L * d.value - 3.0L * logGap;
  s.capacity = 12.0L * d.value - 9.0L * u / std::expm1(u);
  s.energySlope = 1.125L + 3.0L * d.derivative;
  // 9u/8 + 3 ln(1 - e^-u) - D + 1 - 3 ln u, with the terms in u cancelled by hand.
  s.quantum = 1.5L * u + 3.0L * std::log(-std::expm1(-u) / u) - d.rest;
  s.rest = d.rest;
  return s;
}

}  // namespace

IonParts CowanIons(long double z, long double molarMass, long double density,
                   long double temperature) {
  if (!Positive(z) || !Positive(molarMass) || !Positive(density) ||
      !(temperature >= 0.0L && std::isfinite(temperature))) {
    return NotANumber();
  }
  const long double t = temperature;
  const long double zPower = std::pow(z, 0.3L);
  const long double xi = 9.0L * zPower * density / molarMass;
  const long double b = 0.6L * std::pow(z, 1.0L / 9.0L);
  const long double onePlusXi = 1.0L + xi;
  const long double melting =
      0.32L * std::pow(xi, 2.0L * b + 10.0L / 3.0L) / std::pow(onePlusXi, 4.0L) / kHartreeEv;
  const long double theta =
      1.68L * std::pow(xi, b + 2.0L) / (onePlusXi * onePlusXi * (z + 22.0L)) / kHartreeEv;
  const long double gammaS = b + 2.0L / onePlusXi;
  const long double gammaSSlope = -2.0L * xi / (onePlusXi * onePlusXi);  // d gamma_s / d ln rho
  const long double radius = CellRadiusFromDensity(density, molarMass);
  const long double n = 1.0L / (4.0L * kPi / 3.0L * radius * radius * radius);

  // dS0 = S_fluid - S_SackurTetrode (of the nuclei, mass A u - z m_e) as T -> oo, where
  // both are 3/2 ln T - ln rho + const:
  // 9/2 + 3/2 ln(2 pi T_m / (m theta^2)) + ln n, taken at xi = 1 (n = N_A a0^3 / (9 z^0.3)).
  const long double mass = molarMass * kAtomicMassInElectronMasses - z;  // the nucleus's
  const long double bohrCubed = kBohrCm * kBohrCm * kBohrCm;
  IonParts p;
  p.entropyOffset = 4.5L +
                    1.5L * std::log(2.0L * kPi * (z + 22.0L) * (z + 22.0L) * kHartreeEv /
                                    (kThetaSquaredOverMelting * mass)) +
                    std::log(kAvogadro * bohrCubed / (9.0L * zPower));
  p.meltingTemperature = melting;
  p.debyeTemperature = theta;
  p.solid = t < melting || t == 0.0L;

  if (t == 0.0L) {
    // The zero point alone: E = F = 9 theta / 8.
    p.energy = p.freeEnergy = 1.125L * theta;
    p.entropy = 0.0L;
    p.heatCapacity = p.dPDT = 0.0L;
    p.pressure = n * gammaS * p.energy;
    p.dPDLnRho = p.pressure + n * gammaSSlope * p.energy + n * gammaS * gammaS * 1.125L * theta;
  } else if (p.solid) {
    const DebyeSolidParts s = DebyeSolid(theta, t);
    p.freeEnergy = s.free;
    p.energy = s.energy;
    p.entropy = s.entropy;
    p.heatCapacity = s.capacity;
    // F depends on rho through theta alone and (dF/dtheta)_T = E / theta: P = n gamma_s E.
    p.pressure = n * gammaS * s.energy;
    p.dPDT = n * gammaS * s.capacity;
    p.dPDLnRho =
        p.pressure + n * gammaSSlope * s.energy + n * gammaS * gammaS * theta * s.energySlope;
  } else {
    // The fluid: the classical Cowan fluid plus the quantum term T q(u).
    const long double a = std::cbrt(melting / t);  // w^(1/3), w = T_m / T
    const long double gammaF = 3.0L * gammaS - 1.0L;
    const long double gammaFSlope = 3.0L * gammaSSlope;
    // ln(theta^2 / (T T_m)) from the fits themselves, so that no square can overflow.
    const long double logThetaSquaredOverMelting = std::log(kThetaSquaredOverMelting / kHartreeEv) +
                                                   (2.0L / 3.0L) * std::log(xi) -
                                                   2.0L * std::log(z + 22.0L);
    const long double logRatio = logThetaSquaredOverMelting - std::log(t);  // ln(u^2 / w)
    const long double classicalP = n * t * (1.0L + gammaF * a);
    const long double classicalPSlope =
        classicalP + n * t * a * (gammaFSlope + gammaF * (2.0L * gammaS - 2.0L / 3.0L) / 3.0L);

    const DebyeSolidParts s = DebyeSolid(theta, t);
    const long double quantumE = 3.0L * t * s.rest;  // E_s - 3T
    const long double quantumC = s.capacity - 3.0L;
    p.freeEnergy = t * (-5.5L + 4.5L * a + 1.5L * logRatio + s.quantum);
    p.energy = 1.5L * t * (1.0L + a) + quantumE;
    p.entropy = 7.0L - 3.0L * a - 1.5L * logRatio + 3.0L * s.rest - s.quantum;
    p.heatCapacity = 1.5L + a + quantumC;
    p.pressure = classicalP + n * gammaS * quantumE;
    p.dPDT = n * (1.0L + (2.0L / 3.0L) * gammaF * a) + n * gammaS * quantumC;
    p.dPDLnRho = classicalPSlope + n * gammaS * quantumE + n * gammaSSlope * quantumE +
                 n * gammaS * gammaS * theta * s.energySlope;
  }
  p.entropy -= p.entropyOffset;
  p.freeEnergy += t * p.entropyOffset;
  return p;
}

}  // namespace tfion
