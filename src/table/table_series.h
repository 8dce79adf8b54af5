// The sums of the universal table's patches: Chebyshev series in one or two
// variables on [-1, 1], the free energy's with its first derivatives. Inline
// and of fixed size, so that the lookup and the table's generator, which
// measures each patch's error through them, sum alike; the inner loops run
// along a stored row two doubles at a time, in one vector register.
#pragma once

#include <cstddef>
#include <cstring>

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

// One patch's scaled cell (Z = 1): m = mu, z = Z*, pv = P V, f = F, ts = T S.
struct ScaledCell {
  double m = 0.0, z = 0.0, pv = 0.0, f = 0.0, ts = 0.0;
};

// Two doubles as one vector register (GCC and Clang vector extensions): the
// sums below add lane by lane in a fixed order, so every compiler and
// machine sums alike. (No function takes or gives a Pair, whose passing
// would differ between builds with AVX and without.)
using Pair = double __attribute__((vector_size(16)));
#define TFION_LOAD(name, address) \
  Pair name;                      \
  std::memcpy(&name, address, sizeof name)
#define TFION_LANES(v) ((v)[0] + (v)[1])

// sum_ij a[i][j] T_i(xi) T_j(eta) over the terms of total degree i + j <
// rows (the generator keeps no others), with both first derivatives, from
// the bases; `width` is the stored row, a multiple of 2.
template <std::size_t rows, std::size_t width>
inline SeriesValue SumPairs(const double (&a)[rows][width], const double* tx, const double* dtx,
                            const double* ty, const double* dty) {
  static_assert(width % 2 == 0);
  Pair value = {}, dXi = {}, dEta = {};
  for (std::size_t j = 0; j < width; j += 2) {
    Pair col = {}, colXi = {};
    for (std::size_t i = 0; i + j < rows; ++i) {
      TFION_LOAD(c, &a[i][j]);
      col += c * tx[i], colXi += c * dtx[i];
    }
    TFION_LOAD(y, ty + j);
    TFION_LOAD(dy, dty + j);
    value += col * y, dXi += colXi * y, dEta += col * dy;
  }
  return {TFION_LANES(value), TFION_LANES(dXi), TFION_LANES(dEta)};
}

// The same for two series a and b at once, without derivatives.
template <std::size_t rows, std::size_t width>
inline void SumTwo(const double (&a)[rows][width], const double (&b)[rows][width], const double* tx,
                   const double* ty, double* outA, double* outB) {
  static_assert(width % 2 == 0);
  Pair va = {}, vb = {};
  for (std::size_t j = 0; j < width; j += 2) {
    Pair ca = {}, cb = {};
    for (std::size_t i = 0; i + j < rows; ++i) {
      TFION_LOAD(la, &a[i][j]);
      TFION_LOAD(lb, &b[i][j]);
      ca += la * tx[i], cb += lb * tx[i];
    }
    TFION_LOAD(y, ty + j);
    va += ca * y, vb += cb * y;
  }
  *outA = TFION_LANES(va), *outB = TFION_LANES(vb);
}

// The warm patch at (xi, eta) in [-1, 1]^2, with uScale = 1 / its width in
// ln x0 and sScale = 1 / its width in ln tau: P V = -(1/3) df/d ln x0 and
// T S = -df/d ln tau. Z* comes back as its logarithm in z; the caller takes
// exp where it wants it.
inline ScaledCell SumWarmPatch(const WarmPatch& p, double xi, double eta, double uScale,
                               double sScale) {
  double tx[kFreeRow], dtx[kFreeRow], ty[kFreeRow], dty[kFreeRow];
  ChebyshevBasis(xi, tx, dtx);
  ChebyshevBasis(eta, ty, dty);
  const SeriesValue f = SumPairs(p.free, tx, dtx, ty, dty);
  ScaledCell out;
  out.f = f.value;
  out.pv = f.dXi * (-2.0 / 3.0) * uScale;
  out.ts = f.dEta * -2.0 * sScale;
  SumTwo(p.mu, p.lnZstar, tx, ty, &out.m, &out.z);
  return out;
}

// The cold patch at xi in [-1, 1], uScale = 1 / its width in ln x0; ts = 0
// and z holds ln Z*.
inline ScaledCell SumColdPatch(const ColdPatch& p, double xi, double uScale) {
  double tx[kFreeRow], dtx[kFreeRow];
  ChebyshevBasis(xi, tx, dtx);
  ScaledCell out;
  double dXi = 0.0;
  for (std::size_t i = 0; i < kFreeRow; ++i) out.f += p.free[i] * tx[i], dXi += p.free[i] * dtx[i];
  for (std::size_t i = 0; i < kPlainRow; ++i)
    out.m += p.mu[i] * tx[i], out.z += p.lnZstar[i] * tx[i];
  out.pv = dXi * (-2.0 / 3.0) * uScale;
  return out;
}

}  // namespace tfion

#undef TFION_LOAD
#undef TFION_LANES
