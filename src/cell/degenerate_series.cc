// F_j(eta) = eta^(j+1) / (j + 1) [1 + sum over k >= 1 of (j + 1) 2 (1 - 2^(1-2k))
// zeta(2k) j (j - 1) ... (j - 2k + 2) eta^-2k]; the local functions are
// products and integrals of these series, term by term, and the terms whose
// leading parts cancel are dropped exactly rather than subtracted.
#include "cell/degenerate_series.h"

#include <cmath>

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr int kTerms = DegenerateSeries::kTerms;

void Sommerfeld(long double j, long double* a) {
  const long double pi2 = kPi * kPi;
  // zeta(2k) for k = 1 .. 9: rational multiples of pi^2k (from Bernoulli's numbers).
  const long double ratio[kTerms] = {0.0L,
                                     1.0L / 6.0L,
                                     1.0L / 90.0L,
                                     1.0L / 945.0L,
                                     1.0L / 9450.0L,
                                     1.0L / 93555.0L,
                                     691.0L / 638512875.0L,
                                     2.0L / 18243225.0L,
                                     3617.0L / 325641566250.0L,
                                     43867.0L / 38979295480125.0L};
  long double zeta[kTerms];
  long double power = 1.0L;
  for (int k = 0; k < kTerms; ++k) {
    zeta[k] = ratio[k] * power;
    power *= pi2;
  }
  a[0] = 1.0L;
  for (int k = 1; k < kTerms; ++k) {
    long double falling = j + 1.0L;
    for (int i = 0; i <= 2 * k - 2; ++i) falling *= j - static_cast<long double>(i);
    a[k] = 2.0L * (1.0L - std::pow(2.0L, static_cast<long double>(1 - 2 * k))) * zeta[k] * falling;
  }
}

// Sum over k >= from of c[k] eta^(2 - 2k).
long double Powers(const long double* c, int from, long double eta) {
  const long double v = 1.0L / (eta * eta);
  long double sum = 0.0L;
  for (int k = kTerms - 1; k >= from; --k) sum = sum * v + c[k];
  for (int k = 1; k < from; ++k) sum *= v;
  return sum;
}

}  // namespace

DegenerateSeries MakeDegenerateSeries() {
  DegenerateSeries s{};
  Sommerfeld(-0.5L, s.minusHalf);
  Sommerfeld(0.5L, s.half);
  for (int k = 0; k < kTerms; ++k) {
    s.square[k] = 0.0L;
    long double product = 0.0L;
    for (int i = 0; i <= k; ++i) {
      s.square[k] += s.minusHalf[i] * s.minusHalf[k - i];
      product += s.half[i] * s.minusHalf[k - i];
    }
    // K's tail: 4 b_k / (2 - 2k) for k >= 2.
    s.exchangeTail[k] = k >= 2 ? 4.0L * s.square[k] / static_cast<long double>(2 - 2 * k) : 0.0L;
    // Quantum: 2 Y_q - eta Y_q' = sum over k >= 1 of (4k / 3) (half * minusHalf)_k
    // eta^(2-2k). Exchange: 3 K - (3/2) eta F_-1/2^2 = -pi^2 ln eta + 3 C_K +
    // pi^2 / 2 + the sum over k >= 2 of (3 (4 b_k / (2 - 2k)) - 6 b_k) eta^(2-2k).
    s.entropy[k] = 4.0L * static_cast<long double>(k) / 3.0L * product;
    if (k >= 2) s.entropy[k] += 3.0L * s.exchangeTail[k] - 6.0L * s.square[k];
    // (3/2) F_1/2 - (eta / 2) F_-1/2 = eta^(3/2) sum (half_k - minusHalf_k) eta^-2k.
    s.heat[k] = s.half[k] - s.minusHalf[k];
  }
  const long double e = kDegenerateFrom;
  s.exchangeConstant = kExchangeAt45 - 2.0L * e * e - 4.0L * s.square[1] * std::log(e) -
                       Powers(s.exchangeTail, 2, e);
  return s;
}

long double ExchangeRest(const DegenerateSeries& s, long double eta) {
  return s.exchangeConstant + Powers(s.exchangeTail, 2, eta);
}

long double EntropyFunction(const DegenerateSeries& s, long double eta) {
  return -kPi * kPi * std::log(eta) + 0.5L * kPi * kPi + 3.0L * s.exchangeConstant +
         Powers(s.entropy, 1, eta);
}

long double ScaledHeatSlope(const DegenerateSeries& s, long double eta) {
  return Powers(s.heat, 1, eta);
}

}  // namespace tfion
