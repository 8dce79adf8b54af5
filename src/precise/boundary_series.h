// The exact power series of an ion's solution at its boundary radius x0, in
// u = sqrt(x0 - x). There phi = a u^2 + (4/35) a^(3/2) u^7 / sqrt(x0) + ...
// has a branch point in x but is analytic in u, so the integration starts
// from this series well inside x0 instead of from a short expansion.
#pragma once

#include "precise/inward_taylor.h"

namespace tfion {

inline constexpr int kMaxBoundaryTerms = 96;

// Coefficients in powers of u of phi and of the outer integrals.
struct BoundarySeries {
  long double x0 = 0.0L;
  long double a = 0.0L;                       // q / x0, minus the slope at x0
  int terms = 0;                              // highest power kept
  long double phi[kMaxBoundaryTerms + 8];     // phi = a u^2 + sum_{k>=7} phi[k] u^k
  long double count[kMaxBoundaryTerms + 8];   // integral of phi^(3/2) x^(1/2) dx from x to x0
  long double radius[kMaxBoundaryTerms + 8];  // integral of (phi x)^(3/2) dx from x to x0
  long double area[kMaxBoundaryTerms + 8];    // integral of psi dx from x to x0
};

// Builds the series through u^terms (terms at most kMaxBoundaryTerms).
void BuildBoundarySeries(long double x0, long double a, int terms, BoundarySeries* out);

// The solution at x = x0 - u^2 as a starting point of the inward integration.
InwardPoint BoundaryPoint(const BoundarySeries& series, long double u);

// The size of the last two terms at u relative to psi there: the series'
// truncation error.
long double BoundaryTruncation(const BoundarySeries& series, long double u);

}  // namespace tfion
