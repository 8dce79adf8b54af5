// The exchange part of the correction's local function: K(eta), the
// integral of F_-1/2(t)^2 dt from -infinity to eta, which is not a
// Fermi-Dirac integral itself. The correction needs it once a state, at the
// cell's edge (the rest of its integral over the cell goes by parts into the
// slope of the potential).
#pragma once

namespace tfion {

// K(eta) at a finite eta <= 45, to about 1e-18 relative; 0 below about
// eta = -5700 (where it underflows); NaN gives NaN.
long double ExchangeIntegral(long double eta);

// T^2 K(w / T) for a local Fermi energy w (hartree) at temperature T >= 0
// (hartree): 2 w^2 at T = 0, and from w / T = 45 on the degenerate
// expansion 2 w^2 - (pi^2 / 3) T^2 ln(w / T) + ..., which stays exact where
// w / T runs beyond any range. Relative to about 1e-18.
long double ThermalExchangeIntegral(long double w, long double temperature);

}  // namespace tfion
