// With phi = chi + e0 x the linearised equation of each rate u is
// u'' = x (d nu / d phi) (u + x d e0), plus x (d nu / d tau) at fixed phi
// for the rate by tau. By x0 the edge moves: chi(x0) = chi'(x0) = 0 give
// u(x0) = 0 and u'(x0) = -chi''(x0) = -x0 nu(x0). Rates by tau are taken at
// fixed e0 rather than fixed theta: theta moves like -theta / tau in a
// degenerate cell, where the physical change of mu is far smaller.
#include "cell/cell_sensitivity.h"

#include <cmath>

#include "cell/cell_equations.h"
#include "cell/cell_extrapolation.h"
#include "cell/cell_shot.h"
#include "cell/fermi_dirac.h"

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr const char* kNoNucleus =
    "the integration of the cell's response cannot reach the nucleus";

// The warm cell: one response shot carries all three rates.
void Warm(long double x0, long double tau, long double theta, long double tolerance,
          CellSensitivities* s) {
  CellEquations cell = MakeCellEquations(x0, tau, theta);
  cell.edgeSlopeRate = -x0 * 1.5L * tau * std::sqrt(tau) * FermiDiracHalf(theta);
  StepHint hint;
  const ResponseShot shot = IntegrateResponseByExtrapolation(cell, tolerance, &hint);
  ++s->shots;
  s->evaluations += shot.evaluations;
  if (shot.end != ShotEnd::kOrigin) {
    s->reason = kNoNucleus;
    return;
  }
  const long double* r = shot.y.rates;
  s->chiByE0 = r[kChiByTheta] / tau;
  s->slopeByE0 = r[kSlopeByTheta] / tau;
  s->chiByTau = r[kChiByTau];
  s->slopeByTau = r[kSlopeByTau];
  s->chiByEdge = r[kChiByEdge];
  s->slopeByEdge = r[kSlopeByEdge];
  s->found = true;
}

// The cold cell: a shot with the rates by theta and one with the rates by
// x0, each with the entropy's integral and its rate.
void Cold(long double x0, long double theta, long double tolerance, CellSensitivities* s) {
  CellEquations byTheta = MakeCellEquations(x0, 0.0L, theta);
  byTheta.coldEntropy = true;
  byTheta.entropyAlone = true;
  CellEquations byEdge = byTheta;
  byEdge.e0Rate = 0.0L;
  const long double e0 = byTheta.e0;
  byEdge.edgeSlopeRate = -x0 * e0 * std::sqrt(e0);
  StepHint hint;
  const CellShot a = IntegrateInward(byTheta, ShotContent::kCheckedIntegrals, tolerance, &hint);
  const CellShot b = IntegrateInward(byEdge, ShotContent::kCheckedIntegrals, tolerance, &hint);
  s->shots += 2;
  s->evaluations += a.evaluations + b.evaluations;
  if (a.end != ShotEnd::kOrigin || b.end != ShotEnd::kOrigin) {
    s->reason = kNoNucleus;
    return;
  }
  s->chiByE0 = a.y[kChiRate] / e0;
  s->slopeByE0 = a.y[kSlopeRate] / e0;
  s->chiByEdge = b.y[kChiRate];
  s->slopeByEdge = b.y[kSlopeRate];
  // The shots ran inwards: each integral is minus the shot's. By x0: the
  // integrand at the edge, pi^2 x0^2 (e0 x0)^(1/2) / (2 x0^(1/2)), the rate
  // by the edge, and the rate by theta times theta's move along the root.
  s->entropyIntegral = -a.y[kEntropy];
  const long double thetaByEdge = -b.y[kChiRate] / a.y[kChiRate];
  s->entropyAlongEdge = 0.5L * kPi * kPi * x0 * x0 * std::sqrt(e0) - b.y[kEntropyRate] -
                        a.y[kEntropyRate] * thetaByEdge;
  s->found = true;
}

}  // namespace

CellSensitivities ShootSensitivities(long double x0, long double tau, long double theta,
                                     long double tolerance) {
  CellSensitivities s;
  if (tau > 0.0L) {
    Warm(x0, tau, theta, tolerance, &s);
  } else {
    Cold(x0, theta, tolerance, &s);
  }
  if (!s.found) return s;
  s.e0ByTau = -s.chiByTau / s.chiByE0;
  s.e0ByEdge = -s.chiByEdge / s.chiByE0;
  s.slopeAlongTau = s.slopeByTau + s.slopeByE0 * s.e0ByTau;
  s.found = std::isfinite(s.e0ByTau) && std::isfinite(s.e0ByEdge) &&
            std::isfinite(s.slopeAlongTau) && std::isfinite(s.entropyAlongEdge);
  if (!s.found) s.reason = "the cell's response is not a finite number";
  return s;
}

}  // namespace tfion
