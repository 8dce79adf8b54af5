// The slope of the cell's F_-1/2, dF_-1/2 / d eta = integral of t^(-1/2)
// f (1 - f) dt (f the Fermi function), which the quantum part of the
// correction's source needs: the derivative of the same fitted pieces and
// series that give F_-1/2 itself, so that the two agree with each other.
#pragma once

namespace tfion {

// dF_-1/2 / d eta at a finite eta, to about 1e-17 relative (it underflows to
// 0 below about eta = -11350); NaN gives NaN.
long double FermiDiracMinusHalfSlope(long double eta);

// For eta > 0, infinity included: the slope over eta^(-1/2), which tends to
// 1 as eta grows; NaN for eta <= 0.
long double ScaledFermiDiracMinusHalfSlope(long double eta);

// F_-1/2, F_1/2 and the slope of F_-1/2 at once: below eta = -4 from one
// exponential for all three series, elsewhere as FermiDiracHalves and
// FermiDiracMinusHalfSlope give them.
struct HalvesWithSlope {
  long double minusHalf = 0.0L;
  long double half = 0.0L;
  long double slope = 0.0L;
};
HalvesWithSlope FermiDiracHalvesWithSlope(long double eta);

}  // namespace tfion
