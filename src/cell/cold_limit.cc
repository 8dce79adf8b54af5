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

}  // namespace tfion
