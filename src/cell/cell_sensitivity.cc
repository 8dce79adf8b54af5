// With phi = chi + e0 x the linearised equation of each rate u is
// u'' = x (d nu / d phi) (u + x d e0), plus x (d nu / d tau) at fixed phi
// for the rate by tau. By x0 the edge moves: chi(x0) = chi'(x0) = 0 give
// u(x0) = 0 and u'(x0) = -chi''(x0) = -x0 nu(x0). Rates by tau are taken at
// fixed e0 rather than fixed theta: theta moves like -theta / tau in a
// degenerate cell, where the physical change of mu is far smaller.
#include "cell/cell_sensitivity.h"

#include <cmath>

#include "cell/cell_equations.h"
#include "cell/cell_shot.h"
#include "cell/fermi_dirac.h"

namespace tfion {
namespace {

// One shot with the rates as `cell` sets them; false (and the reason) when
// it does not reach the nucleus.
bool Shoot(const CellEquations& cell, long double tolerance, StepHint* hint, long double* chiRate,
           long double* slopeRate, CellSensitivities* out) {
  const CellShot shot = IntegrateInward(cell, ShotContent::kShooting, tolerance, hint);
  ++out->shots;
  out->evaluations += shot.evaluations;
  if (shot.end != ShotEnd::kOrigin) {
    out->reason = "the integration of the cell's response cannot reach the nucleus";
    return false;
  }
  *chiRate = shot.y[kChiRate];
  *slopeRate = shot.y[kSlopeRate];
  return true;
}

}  // namespace

CellSensitivities ShootSensitivities(long double x0, long double tau, long double theta,
                                     long double tolerance) {
  CellSensitivities s;
  StepHint hint;
  const CellEquations base = MakeCellEquations(x0, tau, theta);
  if (!Shoot(base, tolerance, &hint, &s.chiByE0, &s.slopeByE0, &s)) return s;
  s.chiByE0 /= base.e0Rate;
  s.slopeByE0 /= base.e0Rate;
  const bool warm = tau > 0.0L;
  // The density at the edge, nu(x0).
  const long double edgeDensity =
      warm ? 1.5L * tau * std::sqrt(tau) * FermiDiracHalf(theta) : base.e0 * std::sqrt(base.e0);
  CellEquations byEdge = base;
  byEdge.e0Rate = 0.0L;
  byEdge.edgeSlopeRate = -x0 * edgeDensity;
  if (!Shoot(byEdge, tolerance, &hint, &s.chiByEdge, &s.slopeByEdge, &s)) return s;
  if (warm) {
    CellEquations byTau = base;
    byTau.e0Rate = 0.0L;
    byTau.thermalRate = true;
    if (!Shoot(byTau, tolerance, &hint, &s.chiByTau, &s.slopeByTau, &s)) return s;
  }
  s.e0ByTau = -s.chiByTau / s.chiByE0;
  s.e0ByEdge = -s.chiByEdge / s.chiByE0;
  s.slopeAlongTau = s.slopeByTau + s.slopeByE0 * s.e0ByTau;
  s.slopeAlongEdge = s.slopeByEdge + s.slopeByE0 * s.e0ByEdge;
  s.found = std::isfinite(s.e0ByTau) && std::isfinite(s.e0ByEdge) &&
            std::isfinite(s.slopeAlongTau) && std::isfinite(s.slopeAlongEdge);
  if (!s.found) s.reason = "the cell's response is not a finite number";
  return s;
}

}  // namespace tfion
