// The Fermi-Dirac integrals of the cell model in extended precision,
// F_j(eta) = integral from 0 to infinity of t^j / (1 + e^(t - eta)) dt (no
// 1/Gamma factor) for j = -1/2, 1/2, 3/2, and the entropy combination
// (5/3) F_3/2 - eta F_1/2 with its own fit where it cancels like 1/eta^2.
#pragma once

namespace tfion {

// The four functions at one eta; every field is relative to about 1e-19.
struct FermiDiracValues {
  long double minusHalf = 0.0L;    // F_-1/2
  long double half = 0.0L;         // F_1/2
  long double threeHalves = 0.0L;  // F_3/2
  long double entropy = 0.0L;      // (5/3) F_3/2 - eta F_1/2
};

// The four functions at a finite eta (they underflow to 0 below about
// eta = -11350); NaN gives NaN.
FermiDiracValues FermiDirac(long double eta);

// For eta > 0, infinity included: F_-1/2 / eta^(1/2), F_1/2 / eta^(3/2),
// F_3/2 / eta^(5/2) and the entropy combination / eta^(1/2), which tend to
// 2, 2/3, 2/5 and pi^2/3 as eta grows. NaN for eta <= 0.
FermiDiracValues ScaledFermiDirac(long double eta);

// The same with only F_-1/2 and F_1/2 made (the other two fields are 0), at
// about half the cost.
FermiDiracValues FermiDiracHalves(long double eta);
FermiDiracValues ScaledFermiDiracHalves(long double eta);

// The density's rise with temperature at fixed potential, 3 F_1/2 - eta
// F_-1/2 (twice the derivative of the entropy combination), which cancels
// like 1/eta^2 where the gas is degenerate: for eta >= 1000 from its
// expansion in 1/eta^2. NaN gives NaN.
long double FermiDiracThermal(long double eta);

// For eta >= 10 (infinity included): the same times eta^(1/2), which tends
// to pi^2 / 3, from the scaled values `scaled` at eta (F_-1/2 and F_1/2
// suffice).
long double ScaledFermiDiracThermal(long double eta, const FermiDiracValues& scaled);

// F_1/2(eta) alone.
long double FermiDiracHalf(long double eta);

// The eta at which F_1/2 equals value (> 0), to about 1e-18 relative to
// max(1, |eta|); NaN for a value that is not positive and finite.
long double InverseFermiDiracHalf(long double value);

}  // namespace tfion
