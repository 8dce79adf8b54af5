// The neutral atom's large-x series phi = 144 x^-3 sum_k w_k (F x^-lambda)^k,
// lambda = (sqrt(73) - 7) / 2, w_0 = 1, w_1 = -1, taken with F = 1: the start
// of the inward integration, and the tails of the integrals beyond it.
#pragma once

#include "precise/inward_taylor.h"

namespace tfion {

inline constexpr int kMaxNeutralTerms = 64;

struct NeutralSeries {
  long double lambda = 0.0L;
  int terms = 0;                            // highest k kept
  long double w[kMaxNeutralTerms + 1];      // the series' coefficients
  long double power[kMaxNeutralTerms + 1];  // those of (sum w_k xi^k)^(3/2)
};

// Builds the coefficients through k = terms (at most kMaxNeutralTerms) from
// (3 + k lambda)(4 + k lambda) w_k = 12 (w^(3/2))_k.
void BuildNeutralSeries(int terms, NeutralSeries* out);

// phi, phi' and the integrals from x to infinity at a large x, as a point
// of the inward integration (with a = 0, psi is phi).
InwardPoint NeutralPoint(const NeutralSeries& series, long double x);

// The size of the last two terms at x relative to phi there.
long double NeutralTruncation(const NeutralSeries& series, long double x);

}  // namespace tfion
