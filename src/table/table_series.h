// The sums of the universal table's patches: Chebyshev series in one or two
// variables on [-1, 1], the free energy's with its first derivatives. Inline
// and of fixed size, so that the lookup and the table's generator, which
// measures each patch's error through them, sum alike and the compiler can
// unroll them.
#pragma once

#include <cstddef>

#include "table/universal_table_format.h"

namespace tfion {

// T_k(x) and T_k'(x) for k < count (count >= 2), by the three-term recurrences.
template <std::size_t count>
inline void ChebyshevBasis(double x, double (&t)[count], double (&dt)[count]) {
  t[0] = 1.0, t[1] = x;
  dt[0] = 0.0, dt[1] = 1.0;
  for (std::size_t k = 2; k < count; ++k) {
    t[k] = 2.0 * x * t[k - 1] - t[k - 2];
    dt[k] = 2.0 * t[k - 1] + 2.0 * x * dt[k - 1] - dt[k - 2];
  }
}

// A series' value and its derivatives in xi and eta.
struct SeriesValue {
  double value = 0.0, dXi = 0.0, dEta = 0.0;
};

// sum a[i][j] T_i(xi) T_j(eta) with both first derivatives, from the bases.
template <std::size_t n>
inline SeriesValue SumWithDerivatives(const double (&a)[n][n], const double (&tx)[n],
                                      const double (&dtx)[n], const double (&ty)[n],
                                      const double (&dty)[n]) {
  SeriesValue out;
  for (std::size_t i = 0; i < n; ++i) {
    double row = 0.0, rowEta = 0.0;
    for (std::size_t j = 0; j < n; ++j) row += a[i][j] * ty[j], rowEta += a[i][j] * dty[j];
    out.value += row * tx[i], out.dXi += row * dtx[i], out.dEta += rowEta * tx[i];
  }
  return out;
}

// sum a[i][j] T_i(xi) T_j(eta) from the bases, the first m terms of each.
template <std::size_t n, std::size_t m>
inline double Sum(const double (&a)[m][m], const double (&tx)[n], const double (&ty)[n]) {
  static_assert(m <= n);
  double out = 0.0;
  for (std::size_t i = 0; i < m; ++i) {
    double row = 0.0;
    for (std::size_t j = 0; j < m; ++j) row += a[i][j] * ty[j];
    out += row * tx[i];
  }
  return out;
}

// sum a[i] T_i(xi), the first m terms, and its derivative.
template <std::size_t n, std::size_t m>
inline SeriesValue Sum1(const double (&a)[m], const double (&tx)[n], const double (&dtx)[n]) {
  static_assert(m <= n);
  SeriesValue out;
  for (std::size_t i = 0; i < m; ++i) out.value += a[i] * tx[i], out.dXi += a[i] * dtx[i];
  return out;
}

// One patch's scaled cell (Z = 1): m = mu, z = Z*, pv = P V, f = F, ts = T S.
struct ScaledCell {
  double m = 0.0, z = 0.0, pv = 0.0, f = 0.0, ts = 0.0;
};

// The warm patch at (xi, eta) in [-1, 1]^2, with uStep and sStep its widths
// in ln x0 and ln tau: P V = -(1/3) df/d ln x0 and T S = -df/d ln tau. Z*
// comes back as its logarithm in z; the caller takes exp where it wants it.
inline ScaledCell SumWarmPatch(const WarmPatch& p, double xi, double eta, double uStep,
                               double sStep) {
  double tx[kFreeTerms], dtx[kFreeTerms], ty[kFreeTerms], dty[kFreeTerms];
  ChebyshevBasis(xi, tx, dtx);
  ChebyshevBasis(eta, ty, dty);
  const SeriesValue f = SumWithDerivatives(p.free, tx, dtx, ty, dty);
  ScaledCell out;
  out.f = f.value;
  out.pv = f.dXi * (-2.0 / (3.0 * uStep));
  out.ts = f.dEta * (-2.0 / sStep);
  out.m = Sum<kFreeTerms, kPlainTerms>(p.mu, tx, ty);
  out.z = Sum<kFreeTerms, kPlainTerms>(p.lnZstar, tx, ty);
  return out;
}

// The cold patch at xi in [-1, 1], uStep its width in ln x0; ts = 0 and z
// holds ln Z*.
inline ScaledCell SumColdPatch(const ColdPatch& p, double xi, double uStep) {
  double tx[kFreeTerms], dtx[kFreeTerms];
  ChebyshevBasis(xi, tx, dtx);
  const SeriesValue f = Sum1<kFreeTerms, kFreeTerms>(p.free, tx, dtx);
  ScaledCell out;
  out.f = f.value;
  out.pv = f.dXi * (-2.0 / (3.0 * uStep));
  out.m = Sum1<kFreeTerms, kPlainTerms>(p.mu, tx, dtx).value;
  out.z = Sum1<kFreeTerms, kPlainTerms>(p.lnZstar, tx, dtx).value;
  return out;
}

}  // namespace tfion
