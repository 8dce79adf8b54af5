// Sommerfeld's expansions of the correction's local functions in a
// degenerate electron gas (eta = w / T large), where their exact forms
// cancel like eta^2: the exchange integral K, the entropy's local function
// 2 Y - eta Y' and the density's temperature slope. From eta = 45 on, their
// series, taken to eta^-18, and their remainders (of order e^-eta) lie
// below the last bit.
#pragma once

namespace tfion {

inline constexpr long double kDegenerateFrom = 45.0L;

// K(45), by mpmath at 30 digits (F_-1/2 = -pi^(1/2) Li_1/2(-e^eta), its
// square integrated by mpmath's quadrature).
inline constexpr long double kExchangeAt45 = 4039.01475572050368756517001288L;

// The coefficients, computed once a call (a few dozen operations).
struct DegenerateSeries {
  static constexpr int kTerms = 10;
  long double minusHalf[kTerms];  // F_-1/2 = 2 eta^(1/2) sum minusHalf[k] eta^-2k
  long double half[kTerms];       // F_1/2 = (2/3) eta^(3/2) sum half[k] eta^-2k
  long double square[kTerms];     // F_-1/2^2 = 4 eta sum square[k] eta^-2k
  long double exchangeConstant;   // C_K in K = 2 eta^2 - (pi^2 / 3) ln eta + C_K + O(eta^-2)
  // The coefficients of eta^(2 - 2k) in K's tail (k >= 2), in 2 Y - eta Y'
  // (k >= 1) and in the scaled heat slope (k >= 1).
  long double exchangeTail[kTerms];
  long double entropy[kTerms];
  long double heat[kTerms];
};

DegenerateSeries MakeDegenerateSeries();

// K(eta) - 2 eta^2 + (pi^2 / 3) ln eta for eta >= 45.
long double ExchangeRest(const DegenerateSeries& series, long double eta);

// 2 Y - eta Y' (Y = F_1/2 F_-1/2 / 2 + (3/2) K) for eta >= 45:
// -pi^2 ln eta + pi^2 / 2 + pi^2 / 9 + 3 C_K + O(eta^-2).
long double EntropyFunction(const DegenerateSeries& series, long double eta);

// (3/2) F_1/2 - (eta / 2) F_-1/2 (the slope by eta of (5/3) F_3/2 - eta
// F_1/2) over eta^(-1/2), for eta >= 45: pi^2 / 6 + O(eta^-2).
long double ScaledHeatSlope(const DegenerateSeries& series, long double eta);

}  // namespace tfion
