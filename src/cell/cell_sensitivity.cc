// With phi = chi + e0 x the linearised equation of each rate u is
// u'' = x (d nu / d phi) (u + x d e0), plus x (d nu / d tau) at fixed phi
// for the rate by tau. By x0 the edge moves: chi(x0) = chi'(x0) = 0 give
// u(x0) = 0 and u'(x0) = -chi''(x0) = -x0 nu(x0). Rates by tau are taken at
// fixed e0 (or e0 moving at a given rate) rather than fixed theta: theta
// moves like -theta / tau in a degenerate cell, where the physical change
// of mu is far smaller.
#include "cell/cell_sensitivity.h"

#include <cmath>

#include "cell/cell_equations.h"
#include "cell/cell_extrapolation.h"
#include "cell/cell_shot.h"
#include "cell/fermi_dirac.h"

namespace tfion {
namespace {

constexpr const char* kNoNucleus =
    "the integration of the cell's response cannot reach the nucleus";

// The warm cell: one response shot carries all three rates.
void Warm(long double x0, long double tau, long double theta, long double tolerance,
          CellSensitivities* s) {
  CellEquations cell = MakeCellEquations(x0, tau, theta);
  cell.tauE0Rate = s->e0Shift;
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

// The cold cell: one shot with the rates by theta and the entropy's
// integral I with its rate. The rates by x0 follow from the cold equation's
// scaling: lambda^3 phi(lambda x) is the cell of edge x0 / lambda and
// e0 lambda^4, so chi(0), q(0) + e0 and I, functions of (x0, e0), grow as
// lambda^3, lambda^4 and lambda^-1 along it: x0 d/dx0 = 4 e0 d/de0 - 3
// for chi(0) and + 1 for I.
void Cold(long double x0, long double theta, long double tolerance, CellSensitivities* s) {
  CellEquations cell = MakeCellEquations(x0, 0.0L, theta);
  cell.coldEntropy = true;
  cell.entropyAlone = true;
  StepHint hint;
  const CellShot a = IntegrateInward(cell, ShotContent::kCheckedIntegrals, tolerance, &hint);
  ++s->shots;
  s->evaluations += a.evaluations;
  if (a.end != ShotEnd::kOrigin) {
    s->reason = kNoNucleus;
    return;
  }
  const long double e0 = cell.e0;
  s->chiByE0 = a.y[kChiRate] / e0;
  s->slopeByE0 = a.y[kSlopeRate] / e0;
  s->chiByEdge = (4.0L * a.y[kChiRate] - 3.0L * a.y[kChi]) / x0;
  // The shot ran inwards: each integral is minus the shot's.
  s->entropyIntegral = -a.y[kEntropy];
  const long double entropyByTheta = -a.y[kEntropyRate];
  const long double entropyByEdge = (4.0L * entropyByTheta + s->entropyIntegral) / x0;
  s->entropyAlongEdge = entropyByEdge - entropyByTheta * s->chiByEdge / a.y[kChiRate];
  s->found = true;
}

}  // namespace

CellSensitivities ShootSensitivities(long double x0, long double tau, long double theta,
                                     long double tolerance, long double e0Shift) {
  CellSensitivities s;
  if (tau > 0.0L) {
    s.e0Shift = e0Shift;
    Warm(x0, tau, theta, tolerance, &s);
  } else {
    Cold(x0, theta, tolerance, &s);
  }
  if (!s.found) return s;
  const long double e0Moves = -s.chiByTau / s.chiByE0;  // beyond e0Shift
  s.e0ByTau = s.e0Shift + e0Moves;
  s.e0ByEdge = -s.chiByEdge / s.chiByE0;
  s.slopeAlongTau = s.slopeByTau + s.slopeByE0 * e0Moves;
  s.found = std::isfinite(s.e0ByTau) && std::isfinite(s.e0ByEdge) &&
            std::isfinite(s.slopeAlongTau) && std::isfinite(s.entropyAlongEdge);
  if (!s.found) s.reason = "the cell's response is not a finite number";
  return s;
}

long double TauCancellation(const CellSensitivities& s) {
  return std::fabs(s.slopeByTau) / std::fabs(s.slopeAlongTau);
}

}  // namespace tfion
