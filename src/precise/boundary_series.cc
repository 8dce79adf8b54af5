// The boundary series by recurrence: with phi = sum c_k u^k and s = u^2,
// phi_ss = phi^(3/2) (x0 - s)^(-1/2) = sum f_k u^k gives
// c_k = 4 f_{k-4} / (k (k - 2)), where phi^(3/2) = u^3 (a + c_3 u + ...)^(3/2)
// needs only coefficients already known.
#include "precise/boundary_series.h"

#include <cmath>

#include "precise/series_power.h"

namespace tfion {

void BuildBoundarySeries(long double x0, long double a, int terms, BoundarySeries* out) {
  constexpr int kSize = kMaxBoundaryTerms + 8;
  out->x0 = x0;
  out->a = a;
  out->terms = terms;
  // sqrt(x0 - u^2) and its inverse: only even powers.
  long double root[kSize] = {};
  long double inverseRoot[kSize] = {};
  const long double sqrtX0 = std::sqrt(x0);
  long double half = sqrtX0;
  long double minusHalf = 1.0L / sqrtX0;
  for (int m = 0; 2 * m <= terms; ++m) {
    if (m > 0) {
      const long double mm = static_cast<long double>(m);
      half *= -(1.5L - mm) / (mm * x0);
      minusHalf *= -(0.5L - mm) / (mm * x0);
    }
    root[2 * m] = half;
    inverseRoot[2 * m] = minusHalf;
  }
  long double* c = out->phi;
  long double inner[kSize] = {};  // h_j = c_{j+2}: phi = u^2 h
  long double power[kSize] = {};  // h^(3/2)
  for (int k = 0; k <= terms; ++k) c[k] = 0.0L;
  c[2] = a;
  inner[0] = a;
  power[0] = a * std::sqrt(a);
  int powerKnown = 0;  // power[0..powerKnown] are set
  for (int k = 3; k <= terms; ++k) {
    // f_{k-4} = sum_i (u^3 h^(3/2))_i inverseRoot_{k-4-i}, needing power up to k-7.
    const int f = k - 4;
    while (powerKnown < f - 3) {
      ++powerKnown;
      inner[powerKnown] = c[powerKnown + 2];
      power[powerKnown] = PowerCoefficient(inner, power, powerKnown, 1.5L);
    }
    long double fk = 0.0L;
    for (int i = 3; i <= f; ++i) fk += power[i - 3] * inverseRoot[f - i];
    const long double kk = static_cast<long double>(k);
    c[k] = 4.0L * fk / (kk * (kk - 2.0L));
  }
  while (powerKnown < terms) {
    ++powerKnown;
    inner[powerKnown] = powerKnown + 2 <= terms ? c[powerKnown + 2] : 0.0L;
    power[powerKnown] = PowerCoefficient(inner, power, powerKnown, 1.5L);
  }
  // Outer integrals: the integral from x to x0 of g dx is that of 2 u g du.
  for (int k = 0; k <= terms + 2; ++k) {
    out->count[k] = 0.0L;
    out->radius[k] = 0.0L;
    out->area[k] = 0.0L;
  }
  for (int m = 3; m + 2 <= terms; ++m) {
    long double countTerm = 0.0L;   // (phi^(3/2) sqrt(x))_m
    long double radiusTerm = 0.0L;  // (phi^(3/2) x^(3/2))_m, x^(3/2) = x0 root - u^2 root
    for (int i = 3; i <= m; ++i) {
      const long double p = power[i - 3];
      countTerm += p * root[m - i];
      const long double r32 = x0 * root[m - i] - (m - i >= 2 ? root[m - i - 2] : 0.0L);
      radiusTerm += p * r32;
    }
    const long double mm = static_cast<long double>(m + 2);
    out->count[m + 2] = 2.0L * countTerm / mm;
    out->radius[m + 2] = 2.0L * radiusTerm / mm;
  }
  for (int m = 3; m + 2 <= terms; ++m) {
    out->area[m + 2] = 2.0L * c[m] / static_cast<long double>(m + 2);
  }
}

InwardPoint BoundaryPoint(const BoundarySeries& series, long double u) {
  const int terms = series.terms;
  const long double* c = series.phi;
  InwardPoint point;
  const long double s = u * u;
  point.s = s;
  point.t = std::sqrt(series.x0 - s);
  // psi = phi - a s is the series without its u^2 term; its slope is
  // phi'(x) + a = a - (1/2u) dphi/du.
  long double psi = 0.0L;
  long double dphi = 0.0L;  // (1/u) d(phi - a u^2)/du
  for (int k = terms; k >= 3; --k) {
    psi = psi * u + c[k];
    dphi = dphi * u + static_cast<long double>(k) * c[k];
  }
  point.psi = psi * u * u * u;
  point.slope = -0.5L * dphi * u;
  point.count = Polynomial(series.count, terms, u);
  point.radius = Polynomial(series.radius, terms, u);
  point.area = Polynomial(series.area, terms, u);
  return point;
}

long double BoundaryTruncation(const BoundarySeries& series, long double u) {
  const int terms = series.terms;
  long double psi = 0.0L;
  for (int k = terms; k >= 3; --k) psi = psi * u + series.phi[k];
  psi *= u * u * u;
  const double du = static_cast<double>(u);
  const double last =
      static_cast<double>(std::fabs(series.phi[terms])) * std::pow(du, terms) +
      static_cast<double>(std::fabs(series.phi[terms - 1])) * std::pow(du, terms - 1);
  return static_cast<long double>(last) / std::fabs(psi);
}

}  // namespace tfion
