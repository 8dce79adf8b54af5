// Each piece holds F_-1/2 (or, from eta = 10 on, F_-1/2 / eta^(1/2) as a
// function of v = 1 / eta^2) as a polynomial in its variable s; the slope is
// that polynomial's derivative by Horner's rule, times ds / d eta. Below
// eta = -4 the series of F_-1/2 is differentiated term by term.
#include "cell/fermi_dirac_slope.h"

#include <cmath>
#include <limits>

#include "cell/fermi_dirac.h"
#include "cell/fermi_dirac_table.h"

namespace tfion {
namespace {

constexpr long double kNearStart = -4.0L;
constexpr long double kFarStart = 10.0L;

// The F_-1/2 polynomial of a piece and its derivative by s, at s.
struct ValueAndSlope {
  long double value;
  long double slope;
};

// The tail (the terms from headTerms on, at most 1e-4 of the function) in
// double, the head in extended precision, as the values themselves are made.
ValueAndSlope PieceAt(const FermiDiracPiece& piece, long double s) {
  const double sd = static_cast<double>(s);
  double tailValue = 0.0, tailSlope = 0.0;
  for (int m = piece.degree - piece.headTerms; m >= 0; --m) {
    tailSlope = tailSlope * sd + tailValue;
    tailValue = tailValue * sd + piece.tail[m][0];
  }
  // The tail's terms are s^headTerms times these.
  long double value = static_cast<long double>(tailValue);
  long double slope = static_cast<long double>(tailSlope);
  for (int m = piece.headTerms - 1; m >= 0; --m) {
    slope = slope * s + value;
    value = value * s + piece.head[m][0];
  }
  return {value, slope};
}

int FarIndex(long double eta) {
  if (eta < 14.0L) return 0;
  if (eta < 20.0L) return 1;
  if (eta < 30.0L) return 2;
  if (eta < 45.0L) return 3;
  return 4;
}

// The scaled slope from a far piece: with F_-1/2 = eta^(1/2) m(v),
// dF_-1/2 / d eta = eta^(-1/2) (m / 2 - 2 v dm / dv).
long double FarScaled(long double eta) {
  const FermiDiracPiece& piece = kFarPieces[FarIndex(eta)];
  const long double v = 1.0L / (eta * eta);
  const ValueAndSlope p = PieceAt(piece, (v - piece.centre) * piece.inverseHalfWidth);
  return 0.5L * p.value - 2.0L * v * p.slope * piece.inverseHalfWidth;
}

long double Near(long double eta) {
  const int index = static_cast<int>(static_cast<double>(eta - kNearStart));
  const FermiDiracPiece& piece = kNearPieces[index];
  return PieceAt(piece, (eta - piece.centre) * piece.inverseHalfWidth).slope *
         piece.inverseHalfWidth;
}

// The term k of the series of F_-1/2 is c_k e^(k eta); of its slope k c_k
// e^(k eta). Below eta = -4 the terms fall by e^-4 at least, so every term
// the table holds leaves the rest below 1e-25.
long double Series(long double eta) {
  const long double x = std::exp(eta);
  long double power = x, sum = 0.0L;
  for (int k = 0; k < kSeriesTermCount && power != 0.0L; ++k) {
    sum += static_cast<long double>(k + 1) * kSeriesTerms[k].minusHalf * power;
    power *= x;
  }
  return sum;
}

}  // namespace

long double FermiDiracMinusHalfSlope(long double eta) {
  if (eta >= kFarStart) return FarScaled(eta) / std::sqrt(eta);
  if (eta >= kNearStart) return Near(eta);
  if (eta < kNearStart) return Series(eta);
  return std::numeric_limits<long double>::quiet_NaN();
}

HalvesWithSlope FermiDiracHalvesWithSlope(long double eta) {
  if (!(eta < kNearStart)) {
    const FermiDiracValues f = FermiDiracHalves(eta);
    return {f.minusHalf, f.half, FermiDiracMinusHalfSlope(eta)};
  }
  const long double x = std::exp(eta);
  HalvesWithSlope v;
  long double power = x;
  for (int k = 0; k < kSeriesTermCount && power != 0.0L; ++k) {
    v.minusHalf += kSeriesTerms[k].minusHalf * power;
    v.half += kSeriesTerms[k].half * power;
    v.slope += static_cast<long double>(k + 1) * kSeriesTerms[k].minusHalf * power;
    power *= x;
  }
  return v;
}

long double ScaledFermiDiracMinusHalfSlope(long double eta) {
  if (eta >= kFarStart) return FarScaled(eta);
  if (!(eta > 0.0L)) return std::numeric_limits<long double>::quiet_NaN();
  return Near(eta) * std::sqrt(eta);
}

}  // namespace tfion
