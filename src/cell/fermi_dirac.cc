// Three methods, each where it is fast and exact: below eta = -4 the series
// sum over k of (-1)^(k+1) Gamma(j+1) e^(k eta) / k^(j+1), which needs at most
// 13 terms there; from -4 to 10 polynomial pieces of unit width; from 10 on
// pieces in 1/eta^2 of the scaled functions, whose asymptotic expansion goes
// in 1/eta^2 (the expansion itself would need eta > 46 for 1e-20).
#include "cell/fermi_dirac.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cell/fermi_dirac_table.h"

namespace tfion {
namespace {

constexpr long double kNearStart = -4.0L;
constexpr long double kFarStart = 10.0L;

FermiDiracValues WithEntropy(long double eta, long double m, long double h, long double t) {
  return {m, h, t, (5.0L / 3.0L) * t - eta * h};
}

FermiDiracValues Series(long double eta) {
  const long double x = std::exp(eta);
  if (x == 0.0L) return {};
  // The terms fall by e^eta each: after 1 + 45.7 / |eta| of them the rest is
  // below 2^-66 of the first.
  int terms = kSeriesTermCount;
  if (eta < -3.0L) terms = std::min(kSeriesTermCount, 2 + static_cast<int>(45.7L / -eta));
  long double power = x;
  long double m = 0.0L, h = 0.0L, t = 0.0L;
  for (int k = 0; k < terms; ++k) {
    m += power * kSeriesTerms[k].minusHalf;
    h += power * kSeriesTerms[k].half;
    t += power * kSeriesTerms[k].threeHalves;
    power *= x;
  }
  return WithEntropy(eta, m, h, t);
}

// The four polynomials of a piece at s by Horner's rule side by side: the
// small tail in double (on a 64-bit processor in vector registers), the
// leading terms in extended precision.
FermiDiracValues Polynomials(const FermiDiracPiece& piece, long double s) {
  const double sd = static_cast<double>(s);
  const int tailTerms = piece.degree + 1 - piece.headTerms;
  double tail[4] = {0.0, 0.0, 0.0, 0.0};
  for (int k = tailTerms - 1; k >= 0; --k) {
    for (int f = 0; f < 4; ++f) tail[f] = tail[f] * sd + piece.tail[k][f];
  }
  long double a = tail[0], b = tail[1], d = tail[2], e = tail[3];
  for (int k = piece.headTerms - 1; k >= 0; --k) {
    a = a * s + piece.head[k][0];
    b = b * s + piece.head[k][1];
    d = d * s + piece.head[k][2];
    e = e * s + piece.head[k][3];
  }
  return {a, b, d, e};
}

FermiDiracValues Near(long double eta) {
  const int index = static_cast<int>(eta - kNearStart);
  const FermiDiracPiece& piece = kNearPieces[index];
  return Polynomials(piece, (eta - piece.centre) * piece.inverseHalfWidth);
}

// The scaled functions for eta >= 10.
FermiDiracValues Far(long double eta) {
  int index = 4;
  if (eta < 14.0L) {
    index = 0;
  } else if (eta < 20.0L) {
    index = 1;
  } else if (eta < 30.0L) {
    index = 2;
  } else if (eta < 45.0L) {
    index = 3;
  }
  const FermiDiracPiece& piece = kFarPieces[index];
  const long double v = 1.0L / (eta * eta);
  return Polynomials(piece, (v - piece.centre) * piece.inverseHalfWidth);
}

}  // namespace

FermiDiracValues FermiDirac(long double eta) {
  if (eta >= kFarStart) {
    const FermiDiracValues s = Far(eta);
    const long double root = std::sqrt(eta);
    return {s.minusHalf * root, s.half * eta * root, s.threeHalves * eta * eta * root,
            s.entropy * root};
  }
  if (eta >= kNearStart) return Near(eta);
  if (eta < kNearStart) return Series(eta);
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  return {nan, nan, nan, nan};
}

FermiDiracValues ScaledFermiDirac(long double eta) {
  if (eta >= kFarStart) return Far(eta);
  if (!(eta > 0.0L)) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    return {nan, nan, nan, nan};
  }
  const FermiDiracValues f = Near(eta);
  const long double root = std::sqrt(eta);
  return {f.minusHalf / root, f.half / (eta * root), f.threeHalves / (eta * eta * root),
          f.entropy / root};
}

long double FermiDiracHalf(long double eta) { return FermiDirac(eta).half; }

long double InverseFermiDiracHalf(long double value) {
  if (!(value > 0.0L) || !std::isfinite(value)) {
    return std::numeric_limits<long double>::quiet_NaN();
  }
  // Newton's method on ln F_1/2, which is concave and rising: after the first
  // step the iterates climb to the root from below.
  constexpr long double kGammaThreeHalves = 0.886226925452758013649083741671L;
  long double eta = value < 1.0L ? std::log(value / kGammaThreeHalves)
                                 : std::pow(1.5L * value, 2.0L / 3.0L);
  const long double target = std::log(value);
  for (int i = 0; i < 60; ++i) {
    const FermiDiracValues f = FermiDirac(eta);
    const long double step = (target - std::log(f.half)) * 2.0L * f.half / f.minusHalf;
    eta += step;
    if (std::fabs(step) <= 1e-19L * std::fmax(1.0L, std::fabs(eta))) break;
  }
  return eta;
}

}  // namespace tfion
