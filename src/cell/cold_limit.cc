// The entropy's coefficient gamma / Z = pi^2 tau integral of t^4 phi^(1/2) dt
// is the T -> 0 limit of the warm entropy integrand, 3 tau t^4 phi^(1/2)
// G(eta) / eta^(1/2) with G / eta^(1/2) -> pi^2 / 3; its next term is
// smaller by 1 / eta^2, and eta is smallest at the edge, where it is mu / T.
#include "cell/cold_limit.h"

#include <cmath>
#include <limits>
#include <utility>

#include "cell/cell_equations.h"
#include "cell/cell_shot.h"

namespace tfion {
namespace {

// mu / T beyond which 1 / eta^2 < 1e-20 everywhere in the cell, below the
// last bit of extended precision (about 1.1e-19).
constexpr long double kColdLimit = 1e10L;
constexpr long double kCheckFactor = 1e-2L;

// S / Z of the cold cell at theta = ln(mu b / Z) for reduced temperature tau,
// or NaN when the shot does not reach the nucleus; the shot is counted in
// `counted`.
long double EntropyPerCharge(long double x0, long double theta, long double tau,
                             long double tolerance, CellResult* counted) {
  CellEquations cell = MakeCellEquations(x0, 0.0L, theta);
  cell.coldEntropy = true;
  StepHint hint;
  const CellShot shot = IntegrateInward(cell, ShotContent::kCheckedIntegrals, tolerance, &hint);
  ++counted->shots;
  counted->evaluations += shot.evaluations;
  if (shot.end != ShotEnd::kOrigin) return std::numeric_limits<long double>::quiet_NaN();
  // The shot ran from the edge inwards: its integral is minus the one outwards.
  return -shot.y[kEntropy] * tau;
}

}  // namespace

bool IsColdLimit(long double e0, long double tau) { return e0 > kColdLimit * tau; }

CellResult WarmedColdCell(CellResult cold, long double temperature, long double tau,
                          long double tolerance) {
  CellResult warm = std::move(cold);
  const long double z = warm.z;
  const long double theta = std::log(warm.mu * warm.lengthScale / z);
  const long double loose = EntropyPerCharge(warm.x0, theta, tau, tolerance, &warm);
  const long double fine = EntropyPerCharge(warm.x0, theta, tau, tolerance * kCheckFactor, &warm);
  warm.temperature = temperature;
  if (!std::isfinite(loose) || !std::isfinite(fine)) {
    CellResult refused;
    refused.z = z;
    refused.radius = warm.radius;
    refused.temperature = temperature;
    refused.lengthScale = warm.lengthScale;
    refused.x0 = warm.x0;
    refused.shots = warm.shots;
    refused.evaluations = warm.evaluations;
    refused.status = SolveStatus::kNoConvergence;
    refused.reason = "the integration of the entropy cannot reach the nucleus";
    return refused;
  }
  warm.entropy = z * fine;
  // The entropy's integral is as good as the cold cell's own (it shares its
  // steps and its root), and within the difference of the two shots.
  warm.error.entropy = z * std::fabs(loose - fine) + warm.entropy * warm.relativeError;
  const long double heat = 0.5L * temperature * warm.entropy;
  const long double heatError = 0.5L * temperature * warm.error.entropy;
  warm.freeEnergy = warm.energy - heat;
  warm.energy += heat;
  warm.error.energy += heatError;
  warm.error.freeEnergy += heatError;
  if (warm.entropy > 0.0L) {
    warm.relativeError = std::fmax(warm.relativeError, warm.error.entropy / warm.entropy);
  }
  return warm;
}

ColdEntropyCoefficient ColdGamma(const CellResult& cold, long double tolerance) {
  // S / Z per unit of T is the entropy per charge at tau = b / Z.
  CellResult counted;
  const long double z = cold.z;
  const long double b = cold.lengthScale;
  const long double x0 = cold.x0;
  const long double theta = std::log(cold.mu * b / z);
  const long double loose = EntropyPerCharge(x0, theta, b / z, tolerance, &counted);
  // The fine shot carries the rates by theta, and one more the rates by x0
  // (the edge moving out: the slope's rate starts at -x0 e0^(3/2)).
  CellEquations byTheta = MakeCellEquations(x0, 0.0L, theta);
  byTheta.coldEntropy = true;
  CellEquations byEdge = byTheta;
  byEdge.e0Rate = 0.0L;
  byEdge.edgeSlopeRate = -x0 * byTheta.e0 * std::sqrt(byTheta.e0);
  StepHint hint;
  const CellShot fine =
      IntegrateInward(byTheta, ShotContent::kCheckedIntegrals, tolerance * kCheckFactor, &hint);
  const CellShot edge =
      IntegrateInward(byEdge, ShotContent::kCheckedIntegrals, tolerance * kCheckFactor, &hint);
  ColdEntropyCoefficient c;
  c.shots = counted.shots + 2;
  c.evaluations = counted.evaluations + fine.evaluations + edge.evaluations;
  c.found = std::isfinite(loose) && fine.end == ShotEnd::kOrigin && edge.end == ShotEnd::kOrigin;
  if (!c.found) return c;
  // gamma = b I with I the entropy integral outwards (minus the shot's);
  // by the radius, dI / dx0 along the root: the integrand at the edge
  // (pi^2 x0^2 (e0 x0)^(1/2) / (2 x0^(1/2))), the rate by the edge, and
  // the rate by theta times theta's move, -(d chi(0) / d x0) / (d chi(0) / d theta).
  const long double integral = -fine.y[kEntropy];
  c.gamma = b * integral;
  c.error = std::fabs(z * loose - c.gamma) + c.gamma * cold.relativeError;
  constexpr long double kPi = 3.141592653589793238462643383279502884L;
  const long double thetaByEdge = -edge.y[kChiRate] / fine.y[kChiRate];
  c.gammaByRadius = 0.5L * kPi * kPi * x0 * x0 * std::sqrt(byTheta.e0) - edge.y[kEntropyRate] -
                    fine.y[kEntropyRate] * thetaByEdge;
  return c;
}

}  // namespace tfion
