// Three methods, each where it is fast and exact: below eta = -4 the series
// sum over k of (-1)^(k+1) Gamma(j+1) e^(k eta) / k^(j+1), which needs at most
// 13 terms there; from -4 to 10 polynomial pieces of unit width; from 10 on
// pieces in 1/eta^2 of the scaled functions, whose asymptotic expansion goes
// in 1/eta^2 (the expansion itself would need eta > 46 for 1e-20).
#include "cell/fermi_dirac.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "cell/fermi_dirac_table.h"

namespace tfion {
namespace {

constexpr long double kNearStart = -4.0L;
constexpr long double kFarStart = 10.0L;

// Truncation to a whole number through double: the processor converts a
// double with one instruction, where an extended number needs the x87 control
// word switched twice.
int ToInt(double value) { return static_cast<int>(value); }

// Each evaluation makes the first `kCount` of the four functions: 2 for
// F_-1/2 and F_1/2 alone, 4 for all of them.
template <std::size_t kCount>
FermiDiracValues Series(long double eta) {
  const long double x = std::exp(eta);
  if (x == 0.0L) return {};
  // The terms fall by e^eta each: after 1 + 45.7 / |eta| of them the rest is
  // below 2^-66 of the first.
  int terms = kSeriesTermCount;
  if (eta < -3.0L) terms = std::min(kSeriesTermCount, 2 + ToInt(45.7 / static_cast<double>(-eta)));
  long double power = x;
  long double m = 0.0L, h = 0.0L, t = 0.0L;
  for (int k = 0; k < terms; ++k) {
    m += power * kSeriesTerms[k].minusHalf;
    h += power * kSeriesTerms[k].half;
    if (kCount == 4) t += power * kSeriesTerms[k].threeHalves;
    power *= x;
  }
  if (kCount == 2) return {m, h, 0.0L, 0.0L};
  return {m, h, t, (5.0L / 3.0L) * t - eta * h};
}

// The polynomials of a piece at s by Horner's rule side by side: the small
// tail in double (on a 64-bit processor in vector registers), the leading
// terms in extended precision, in named sums rather than an array, so that
// the compiler keeps them in the x87 registers instead of storing and
// loading ten bytes a term.
template <std::size_t kCount>
FermiDiracValues Polynomials(const FermiDiracPiece& piece, long double s) {
  const double sd = static_cast<double>(s);
  const int tailTerms = piece.degree + 1 - piece.headTerms;
  double tail[kCount] = {};
  for (int k = tailTerms - 1; k >= 0; --k) {
    for (std::size_t f = 0; f < kCount; ++f) tail[f] = tail[f] * sd + piece.tail[k][f];
  }
  long double v0 = static_cast<long double>(tail[0]);
  long double v1 = static_cast<long double>(tail[1]);
  long double v2 = 0.0L, v3 = 0.0L;
  if constexpr (kCount == 4) {
    v2 = static_cast<long double>(tail[2]);
    v3 = static_cast<long double>(tail[3]);
  }
  for (int k = piece.headTerms - 1; k >= 0; --k) {
    const long double* head = piece.head[k];
    v0 = v0 * s + head[0];
    v1 = v1 * s + head[1];
    if constexpr (kCount == 4) {
      v2 = v2 * s + head[2];
      v3 = v3 * s + head[3];
    }
  }
  return {v0, v1, v2, v3};
}

template <std::size_t kCount>
FermiDiracValues Near(long double eta) {
  const int index = ToInt(static_cast<double>(eta - kNearStart));
  const FermiDiracPiece& piece = kNearPieces[index];
  return Polynomials<kCount>(piece, (eta - piece.centre) * piece.inverseHalfWidth);
}

// The scaled functions for eta >= 10.
template <std::size_t kCount>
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
  return Polynomials<kCount>(piece, (v - piece.centre) * piece.inverseHalfWidth);
}

FermiDiracValues NotANumber() {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  return {nan, nan, nan, nan};
}

template <std::size_t kCount>
FermiDiracValues Plain(long double eta) {
  if (eta >= kFarStart) {
    const FermiDiracValues s = Far<kCount>(eta);
    const long double root = std::sqrt(eta);
    return {s.minusHalf * root, s.half * eta * root, s.threeHalves * eta * eta * root,
            s.entropy * root};
  }
  if (eta >= kNearStart) return Near<kCount>(eta);
  if (eta < kNearStart) return Series<kCount>(eta);
  return NotANumber();
}

template <std::size_t kCount>
FermiDiracValues Scaled(long double eta) {
  if (eta >= kFarStart) return Far<kCount>(eta);
  if (!(eta > 0.0L)) return NotANumber();
  const FermiDiracValues f = Near<kCount>(eta);
  const long double root = std::sqrt(eta);
  return {f.minusHalf / root, f.half / (eta * root), f.threeHalves / (eta * eta * root),
          f.entropy / root};
}

}  // namespace

FermiDiracValues FermiDirac(long double eta) { return Plain<4>(eta); }
FermiDiracValues FermiDiracHalves(long double eta) { return Plain<2>(eta); }
FermiDiracValues ScaledFermiDirac(long double eta) { return Scaled<4>(eta); }
FermiDiracValues ScaledFermiDiracHalves(long double eta) { return Scaled<2>(eta); }

long double FermiDiracHalf(long double eta) { return Plain<2>(eta).half; }

long double ScaledFermiDiracThermal(long double eta, const FermiDiracValues& scaled) {
  // Sommerfeld's expansion of F_1/2 and F_-1/2 term by term: the coefficient
  // of eta^(-2k) is 4 (1 - 2^(1-2k)) zeta(2k) times the difference of the
  // two functions' falling products of 2k factors from 3/2 and from 1/2. At
  // eta = 1000 the sixth term is 1e-27 of the sum; the difference of the
  // functions themselves loses there no more than 1e-13.
  constexpr long double kSeriesFrom = 1000.0L;
  if (eta >= kSeriesFrom) {
    constexpr long double kTerms[] = {158209.2232726083140891L, 2588.960513564568728117L,
                                      77.61214843967301444775L, 5.682196976983475505459L,
                                      3.289868133696452872945L};
    const long double v = 1.0L / (eta * eta);
    long double sum = 0.0L;
    for (const long double term : kTerms) sum = sum * v + term;
    return sum;
  }
  return eta * eta * (3.0L * scaled.half - scaled.minusHalf);
}

long double FermiDiracThermal(long double eta) {
  if (eta >= kFarStart) return ScaledFermiDiracThermal(eta, Far<2>(eta)) / std::sqrt(eta);
  const FermiDiracValues f = Plain<2>(eta);
  return 3.0L * f.half - eta * f.minusHalf;
}

long double InverseFermiDiracHalf(long double value) {
  if (!(value > 0.0L) || !std::isfinite(value)) {
    return std::numeric_limits<long double>::quiet_NaN();
  }
  // Newton's method on ln F_1/2, which is concave and rising: after the first
  // step the iterates climb to the root from below.
  constexpr long double kGammaThreeHalves = 0.886226925452758013649083741671L;
  long double eta =
      value < 1.0L ? std::log(value / kGammaThreeHalves) : std::pow(1.5L * value, 2.0L / 3.0L);
  const long double target = std::log(value);
  for (int i = 0; i < 60; ++i) {
    const FermiDiracValues f = FermiDiracHalves(eta);
    const long double step = (target - std::log(f.half)) * 2.0L * f.half / f.minusHalf;
    eta += step;
    if (std::fabs(step) <= 1e-19L * std::fmax(1.0L, std::fabs(eta))) break;
  }
  return eta;
}

}  // namespace tfion
