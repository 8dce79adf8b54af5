// Near the nucleus eta grows without bound, so where eta >= 10 the right
// sides are written with the scaled Fermi-Dirac integrals and
// phi = chi + e0 t^2 = t^2 tau eta, which stay finite at t = 0; elsewhere
// with the integrals themselves. Each integrand is the derivative by t of
// an integral over x = t^2 (dx = 2 t dt).
#include "cell/cell_equations.h"

#include <cmath>

#include "cell/fermi_dirac.h"

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kScaledFrom = 10.0L;            // where the scaled integrals take over
constexpr long double kEntropyRateAsymptotic = 1e4L;  // where G' = (pi^2/6) eta^(-1/2)

// The density terms: g = d q / dt = 2 t^3 nu and its rate, the kinetic and
// entropy integrands and the entropy rate (the kinetic rate is (3/2) g dphi).
// Each is made whole by one braced list: filling in a zeroed one went
// through a chain of ten-byte stores and loads.
struct Density {
  long double g;
  long double gRate;
  long double kinetic;
  long double entropy;
  long double entropyRate;
};

Density ColdDensity(long double phi, long double dphi) {
  if (!(phi > 0.0L)) return {0.0L, 0.0L, 0.0L, 0.0L, 0.0L};
  const long double root = std::sqrt(phi);
  return {2.0L * phi * root, 3.0L * root * dphi, 1.2L * phi * phi * root, 0.0L, 0.0L};
}

[[gnu::always_inline]] inline Density WarmDensity(const CellEquations& cell, long double t,
                                                  long double chi, long double phi,
                                                  long double dphi, bool integrals) {
  const long double t2 = t * t;
  const long double eta = t == 0.0L ? HUGE_VALL : cell.theta + chi * cell.inverseTau / t2;
  if (eta >= kScaledFrom) {
    const FermiDiracValues s = integrals ? ScaledFermiDirac(eta) : ScaledFermiDiracHalves(eta);
    const long double root = std::sqrt(phi);
    const long double g = 3.0L * phi * root * s.half;
    const long double gRate = 1.5L * root * s.minusHalf * dphi;
    if (!integrals) return {g, gRate, 0.0L, 0.0L, 0.0L};
    const long double tau = cell.tau;
    const long double entropyRate =
        eta >= kEntropyRateAsymptotic
            ? 0.5L * kPi * kPi * tau * t2 * t2 / root * dphi
            : 3.0L * phi * root * cell.inverseTau * (1.5L * s.half - 0.5L * s.minusHalf) * dphi;
    return {g, gRate, 3.0L * phi * phi * root * s.threeHalves,
            3.0L * tau * t2 * t2 * root * s.entropy, entropyRate};
  }
  const FermiDiracValues f = integrals ? FermiDirac(eta) : FermiDiracHalves(eta);
  const long double rootTau = cell.rootTau;
  const long double rootTauT = rootTau * t;
  const long double common = 3.0L * cell.tau * rootTauT * t2;  // 3 tau^(3/2) t^3
  const long double g = common * f.half;
  const long double gRate = 1.5L * rootTauT * f.minusHalf * dphi;
  if (!integrals) return {g, gRate, 0.0L, 0.0L, 0.0L};
  return {g, gRate, common * cell.tau * t2 * f.threeHalves, common * t2 * f.entropy,
          3.0L * rootTauT * t2 * (1.5L * f.half - 0.5L * eta * f.minusHalf) * dphi};
}

// What a response shot needs of the density at one point: g = d q / dt,
// its derivative by phi, and its own rise with tau at fixed phi, 1.5 t^3
// tau^(1/2) (3 F_1/2 - eta F_-1/2) (with eta^(-1/2) = t tau^(1/2) / phi^(1/2)
// where the scaled integrals serve).
struct ResponseDensity {
  long double g;
  long double byPhi;
  long double thermal;
};

ResponseDensity WarmResponseDensity(const CellEquations& cell, long double t, long double chi,
                                    long double phi) {
  const long double t2 = t * t;
  const long double eta = t == 0.0L ? HUGE_VALL : cell.theta + chi * cell.inverseTau / t2;
  if (eta >= kScaledFrom) {
    const FermiDiracValues s = ScaledFermiDiracHalves(eta);
    const long double root = std::sqrt(phi);
    return {3.0L * phi * root * s.half, 1.5L * root * s.minusHalf,
            1.5L * t2 * t2 * cell.tau * ScaledFermiDiracThermal(eta, s) / root};
  }
  const FermiDiracValues f = FermiDiracHalves(eta);
  const long double rootTauT = cell.rootTau * t;
  return {3.0L * cell.tau * rootTauT * t2 * f.half, 1.5L * rootTauT * f.minusHalf,
          1.5L * rootTauT * t2 * (3.0L * f.half - eta * f.minusHalf)};
}

template <typename Put>
void ResponseInto(const CellEquations& cell, long double t, const ResponseState& y, Put put) {
  const long double* r = y.rates;
  const long double t2 = t * t;
  const ResponseDensity d = WarmResponseDensity(cell, t, y.values[0], y.values[0] + cell.e0 * t2);
  const long double twoT = 2.0L * t;
  put(false, 0, twoT * y.values[1]);
  put(false, 1, d.g);
  put(true, kChiByTheta, twoT * r[kSlopeByTheta]);
  put(true, kSlopeByTheta, d.byPhi * (r[kChiByTheta] + cell.tau * t2));
  put(true, kChiByTau, twoT * r[kSlopeByTau]);
  put(true, kSlopeByTau, d.byPhi * (r[kChiByTau] + cell.tauE0Rate * t2) + d.thermal);
  put(true, kChiByEdge, twoT * r[kSlopeByEdge]);
  put(true, kSlopeByEdge, d.byPhi * r[kChiByEdge]);
}

// The derivatives at chi, its slope q and their rates, each handed to `put`
// with its component as soon as it is made: written to an array, or added
// into the midpoint rule's sums straight from the registers.
template <typename Put>
void Derivatives(const CellEquations& cell, long double t, long double chi, long double q,
                 long double chiRate, long double qRate, bool integrals, Put put) {
  const long double t2 = t * t;
  const long double phi = chi + cell.e0 * t2;
  const long double dphi = chiRate + cell.e0Rate * t2;
  const Density d =
      cell.tau > 0.0L ? WarmDensity(cell, t, chi, phi, dphi, integrals) : ColdDensity(phi, dphi);
  put(kChi, 2.0L * t * q);
  put(kSlope, d.g);
  put(kChiRate, 2.0L * t * qRate);
  put(kSlopeRate, d.gRate);
  if (!integrals) return;
  put(kCount, t2 * d.g);
  put(kKinetic, d.kinetic);
  put(kInteraction, chi * d.g);
  put(kEntropy, d.entropy);
  put(kCountRate, t2 * d.gRate);
  put(kKineticRate, 1.5L * d.g * dphi);
  put(kInteractionRate, chiRate * d.g + chi * d.gRate);
  put(kEntropyRate, d.entropyRate);
}

// Where component c lives in a SplitState: whether among the rates, and at
// which index.
constexpr bool IsRate(int c) { return c == kChiRate || c == kSlopeRate || c >= kCountRate; }
constexpr int SplitIndex(int c) {
  return c < kChiRate ? c : c < kCount ? c - 2 : c < kCountRate ? c - 2 : c - 6;
}

template <typename Put>
void SplitInto(const CellEquations& cell, long double t, const SplitState& y, int count, Put put) {
  Derivatives(cell, t, y.values[0], y.values[1], static_cast<long double>(y.rates[0]),
              static_cast<long double>(y.rates[1]), count > 2, put);
}

}  // namespace

void SplitDerivatives(const CellEquations& cell, long double t, const ResponseState& y, int count,
                      ResponseState* dy) {
  (void)count;
  ResponseInto(cell, t, y, [dy](bool rate, int i, long double value) {
    (rate ? dy->rates : dy->values)[i] = value;
  });
}

void AddSplitDerivatives(const CellEquations& cell, long double t, const ResponseState& y,
                         int count, long double scale, ResponseState* sum) {
  (void)count;
  ResponseInto(cell, t, y, [=](bool rate, int i, long double value) {
    (rate ? sum->rates : sum->values)[i] += scale * value;
  });
}

CellEquations MakeCellEquations(long double x0, long double tau, long double theta) {
  CellEquations cell;
  cell.x0 = x0;
  cell.tau = tau;
  cell.theta = theta;
  if (tau > 0.0L) {
    cell.e0 = theta * tau;
    cell.e0Rate = tau;
    cell.rootTau = std::sqrt(tau);
    cell.inverseTau = 1.0L / tau;
  } else {
    cell.e0 = std::exp(theta);
    cell.e0Rate = cell.e0;
  }
  return cell;
}

void CellDerivatives(const CellEquations& cell, long double t, const long double* y, int size,
                     long double* dy) {
  Derivatives(cell, t, y[kChi], y[kSlope], y[kChiRate], y[kSlopeRate], size > kShootingComponents,
              [dy](int i, long double value) { dy[i] = value; });
}

void SplitDerivatives(const CellEquations& cell, long double t, const SplitState& y, int count,
                      SplitState* dy) {
  SplitInto(cell, t, y, count, [dy](int c, long double value) {
    if (IsRate(c)) {
      dy->rates[SplitIndex(c)] = static_cast<double>(value);
    } else {
      dy->values[SplitIndex(c)] = value;
    }
  });
}

void AddSplitDerivatives(const CellEquations& cell, long double t, const SplitState& y, int count,
                         long double scale, SplitState* sum) {
  const double rateScale = static_cast<double>(scale);
  SplitInto(cell, t, y, count, [=](int c, long double value) {
    if (IsRate(c)) {
      sum->rates[SplitIndex(c)] += rateScale * static_cast<double>(value);
    } else {
      sum->values[SplitIndex(c)] += scale * value;
    }
  });
}

}  // namespace tfion
