// The search's last shot gives one set of quantities, moved to the root to
// second order; a check shot at a hundred times smaller tolerance, started at
// that root, gives the reported set; their difference is the error estimate.
#include "cell/cell_solver.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "cell/cell_guess.h"
#include "cell/cell_quantities.h"
#include "cell/cell_range.h"
#include "cell/cell_shooting.h"
#include "cell/cold_limit.h"
#include "core/length_constant.h"

namespace tfion {
namespace {

// |chi(0) - 1| of a check shot small enough for first-order corrections.
constexpr long double kCheckLanding = 1e-8L;
constexpr long double kWarmRounding = 1e-15L;

// The differences between two solutions of the same state, with a floor for
// what the check shot `b` leaves itself: its tolerance once a step (each
// step's error counts against the size of each quantity), and the rounding
// of the sums along the steps, a few units of the last place a step at T = 0
// and 1e-15 at T > 0, where the shots carry more terms.
CellErrors Differences(const CellResult& a, const CellResult& b, int steps,
                       long double checkTolerance) {
  const long double rounding = b.temperature > 0.0L
                                   ? kWarmRounding
                                   : 64.0L * LDBL_EPSILON * static_cast<long double>(steps + 10);
  const long double floor = rounding + checkTolerance * static_cast<long double>(steps);
  const long double energyScale = b.kineticEnergy + std::fabs(b.potentialEnergy);
  auto gap = [&](long double x, long double y, long double scale) {
    return std::fabs(x - y) + floor * scale;
  };
  CellErrors e;
  e.mu = gap(a.mu, b.mu, std::fmax(std::fabs(b.mu), b.temperature));
  e.zstar = gap(a.zstar, b.zstar, b.zstar);
  e.pressure = gap(a.pressure, b.pressure, b.pressure);
  e.energy = gap(a.energy, b.energy, energyScale);
  e.entropy = gap(a.entropy, b.entropy, b.entropy);
  e.freeEnergy = gap(a.freeEnergy, b.freeEnergy, energyScale + b.temperature * b.entropy);
  e.electrons = gap(a.electrons, b.electrons, b.electrons);
  return e;
}

long double LargestRelative(const CellResult& r) {
  const CellErrors& e = r.error;
  const long double energyScale = r.kineticEnergy + std::fabs(r.potentialEnergy);
  long double worst = std::max({e.mu / std::fmax(std::fabs(r.mu), r.temperature), e.zstar / r.zstar,
                                e.pressure / r.pressure, e.energy / energyScale,
                                e.freeEnergy / (energyScale + r.temperature * r.entropy),
                                e.electrons / r.electrons});
  if (r.entropy > 0.0L) worst = std::fmax(worst, e.entropy / r.entropy);
  return worst;
}

bool AllFinite(const CellResult& r) {
  const long double values[] = {r.mu,      r.zstar,      r.pressure,  r.energy,
                                r.entropy, r.freeEnergy, r.electrons, r.relativeError};
  return std::all_of(std::begin(values), std::end(values),
                     [](long double v) { return std::isfinite(v); });
}

// A state that is not given: the input, the reduced cell, the reason and the
// work done, no quantities.
CellResult Refused(CellResult unsolved, const char* reason) {
  unsolved.status = CellStatus::kUnresolved;
  unsolved.reason = reason;
  return unsolved;
}

}  // namespace

std::string CheckCellInput(long double z, long double radius, long double temperature) {
  if (!std::isfinite(z) || !(z > 0.0L)) return "Z must be a finite number greater than 0";
  if (!std::isfinite(radius) || !(radius > 0.0L)) {
    return "the cell radius must be a finite number greater than 0";
  }
  if (!std::isfinite(temperature) || !(temperature >= 0.0L)) {
    return "the temperature must be a finite number not below 0";
  }
  return "";
}

CellResult SolveCell(long double z, long double radius, long double temperature,
                     const CellSettings& settings) {
  CellResult result;
  result.z = z;
  result.radius = radius;
  result.temperature = temperature;
  result.reason = CheckCellInput(z, radius, temperature);
  if (!result.reason.empty()) {
    result.status = CellStatus::kBadInput;
    return result;
  }
  result.lengthScale = LengthConstant() / std::cbrt(z);
  result.x0 = radius / result.lengthScale;
  const long double tau = result.lengthScale * temperature / z;
  if (!std::isfinite(result.x0) || !std::isfinite(tau) || !(result.x0 > 0.0L)) {
    return Refused(result, "the cell lies beyond the range of extended numbers");
  }
  // A cell far colder than its Fermi energy is the cold cell with its
  // thermal terms; the cold cell's guess tells where that may be. (Below
  // kSmallestX0 the cold equations lose the density to rounding.)
  if (tau > 0.0L && result.x0 >= kSmallestX0 &&
      IsColdLimit(0.1L * std::exp(ColdTheta(result.x0)), tau)) {
    CellResult cold = SolveCell(z, radius, 0.0L, settings);
    if (cold.status != CellStatus::kSolved) {
      cold.temperature = temperature;
      return cold;
    }
    if (IsColdLimit(cold.mu * result.lengthScale / z, tau)) {
      return WarmedColdCell(std::move(cold), temperature, tau,
                            settings.coldTolerance * settings.checkFactor);
    }
  }
  StepHint hint;
  const long double guess = std::isnan(settings.firstTheta)
                                ? FirstTheta(z, result.x0, radius, temperature, tau)
                                : settings.firstTheta;
  const long double tolerance = tau > 0.0L ? settings.tolerance : settings.coldTolerance;
  const ShootingOutcome search = FindTheta(result.x0, tau, guess, tolerance, &hint);
  result.shots = search.shots;
  result.evaluations = search.evaluations;
  if (!search.found) return Refused(result, search.reason.c_str());
  // The check shot starts from the search's root; should it land off it
  // (the search's shot is looser), one more brings it in.
  ShootingOutcome check = ShootOnce(result.x0, tau, search.theta + search.step,
                                    tolerance * settings.checkFactor, &hint);
  for (int again = 0;
       check.found && again < 3 && !(std::fabs(check.shot.y[kChi] - 1.0L) <= kCheckLanding);
       ++again) {
    result.evaluations += check.evaluations;
    ++result.shots;
    check = ShootOnce(result.x0, tau, check.theta + check.step, tolerance * settings.checkFactor,
                      &hint);
  }
  ++result.shots;
  result.evaluations += check.evaluations;
  if (!check.found) return Refused(result, check.reason.c_str());
  // The quantities go into copies, so that a refusal carries none.
  CellResult loose = result;
  CellResult solved = result;
  const CellCurvature curvature =
      CurvatureBetween(search.shot, search.theta, check.shot, check.theta);
  FillCellQuantities(tau, search.theta, RefinedStep(search, check), search.shot, &loose, curvature);
  FillCellQuantities(tau, check.theta, check.step, check.shot, &solved);
  solved.steps = check.shot.steps;
  solved.error = Differences(loose, solved, check.shot.steps, tolerance * settings.checkFactor);
  solved.relativeError = LargestRelative(solved);
  if (!AllFinite(solved)) {
    return Refused(result, "the quantities of this cell lie beyond the range of extended numbers");
  }
  if (!(solved.relativeError <= settings.acceptable)) {
    return Refused(result, "the cell cannot be solved to the accuracy asked for");
  }
  solved.status = CellStatus::kSolved;
  return solved;
}

}  // namespace tfion
