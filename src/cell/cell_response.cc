// The cell's derivatives from the sensitivities of its reduced solution.
// mu, P and Z* are functions of the edge alone (e0 = mu b / Z, tau, x0), so
// their derivatives follow from how e0 moves along the root. The heat
// capacity needs the energy's derivative, which the scaling of the cell
// gives from the edge and the nucleus alone: the free energy F(Z, R, T)
// obeys F(l Z, l^(-1/3) R, l^(4/3) T) = l^(7/3) F, and dF/dZ = -Z slope0 / b
// (mu for the added electron, minus the integral of n / r for the larger
// nucleus), so Euler's relation differentiated by T gives
// C_V = (3/4) (S - Z d slope0 / d tau + V dP/dT).
#include "cell/cell_response.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "cell/cell_range.h"
#include "cell/cell_sensitivity.h"
#include "cell/cold_limit.h"
#include "cell/fermi_dirac.h"

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
// A cancellation of the heat capacity's terms beyond this costs more than
// the digits the response aims for (1e-11 from the shots' 1e-17 or so).
constexpr long double kLargestCancellation = 3e4L;
// A response whose estimate passes this is refused (the cell itself is
// still given): the derivatives are meant to 1e-9.
constexpr long double kAcceptableError = 1e-9L;

// The response's parts that follow from the sensitivities, in the reduced
// derivatives by tau and x0 turned into T and R.
CellResponse FromSensitivities(const CellResult& cell, const CellSensitivities& s, bool warm) {
  CellResponse r;
  const long double z = cell.z;
  const long double b = cell.lengthScale;
  const long double x0 = cell.x0;
  const long double tau = b * cell.temperature / z;
  const long double e0 = cell.mu * b / z;
  const long double pressureUnit = z * z / b / (4.0L * kPi * b * b * b);
  const long double byT = b / z;     // d tau / d T
  const long double byR = 1.0L / b;  // d x0 / d R
  r.dMuDR = z / b * s.e0ByEdge * byR;
  if (warm) {
    const long double theta = e0 / tau;
    const FermiDiracValues f = FermiDirac(theta);
    const long double rootTau = std::sqrt(tau);
    const long double tau32 = tau * rootTau;
    r.dMuDT = s.e0ByTau;
    r.dPDT = pressureUnit * tau32 * 1.5L * (f.entropy + f.half * s.e0ByTau) * byT;
    r.dPDR = pressureUnit * 1.5L * tau32 * f.half * s.e0ByEdge * byR;
    r.dZstarDT = 0.25L * z * x0 * x0 * x0 * rootTau *
                 (FermiDiracThermal(theta) + f.minusHalf * s.e0ByTau) * byT;
    r.dZstarDR = 0.5L * z * tau32 *
                 (3.0L * x0 * x0 * f.half + 0.5L * x0 * x0 * x0 * f.minusHalf * s.e0ByEdge / tau) *
                 byR;
    const long double volume = 4.0L * kPi / 3.0L * cell.radius * cell.radius * cell.radius;
    const long double slope0ByTau = -(s.slopeAlongTau + s.e0ByTau);
    r.heatCapacity = 0.75L * (cell.entropy - z * slope0ByTau + volume * r.dPDT);
    r.gamma = r.heatCapacity / cell.temperature;
  } else {
    const long double e12 = std::sqrt(e0);
    r.dPDR = pressureUnit * e0 * e12 * s.e0ByEdge * byR;
    r.dZstarDR = z * (x0 * x0 * e0 * e12 + 0.5L * x0 * x0 * x0 * e12 * s.e0ByEdge) * byR;
  }
  return r;
}

// The same derivatives from a tolerance a hundred times looser: their
// difference bounds the error of the fine ones (as for the cell itself).
// Each counts against its own size or, for those that pass through 0,
// against the size its quantity gives it: mu / T and mu / R with mu
// measured as max(|mu|, T), Z* / T and Z* / R.
long double LargestDifference(const CellResult& cell, const CellResponse& fine,
                              const CellResponse& loose) {
  const long double t = cell.temperature;
  const long double r = cell.radius;
  const long double mu = std::fmax(std::fabs(cell.mu), t);
  const long double rows[][3] = {{fine.dMuDT, loose.dMuDT, t > 0.0L ? mu / t : 0.0L},
                                 {fine.dMuDR, loose.dMuDR, mu / r},
                                 {fine.dPDT, loose.dPDT, 0.0L},
                                 {fine.dPDR, loose.dPDR, 0.0L},
                                 {fine.dZstarDT, loose.dZstarDT, t > 0.0L ? cell.zstar / t : 0.0L},
                                 {fine.dZstarDR, loose.dZstarDR, cell.zstar / r},
                                 {fine.heatCapacity, loose.heatCapacity, 0.0L}};
  long double worst = 0.0L;
  for (const auto& row : rows) {
    const long double size = std::fmax(std::fabs(row[0]), row[2]);
    if (size > 0.0L) worst = std::max(worst, std::fabs(row[0] - row[1]) / size);
  }
  return worst;
}

// The temperature's terms of a cell in the cold limit, all linear in T:
// C_V = gamma T, and by Maxwell's relation dP/dT = dS/dV = T (d gamma / dR)
// / (4 pi R^2); the edge then gives mu's and Z*'s from dP = s dT + n dmu
// (the edge's entropy and density in their degenerate limits, written with
// the scaled Fermi-Dirac values so that no power of mu / T overflows).
void AddColdLimitTerms(const CellResult& cell, const CellSensitivities& g, CellResponse* r) {
  const long double z = cell.z;
  const long double b = cell.lengthScale;
  const long double t = cell.temperature;
  const long double tau = b * t / z;
  const long double e0 = cell.mu * b / z;
  const long double x0 = cell.x0;
  const long double pressureUnit = z * z / b / (4.0L * kPi * b * b * b);
  const FermiDiracValues s = ScaledFermiDirac(e0 / tau);
  const long double root = std::sqrt(e0);
  r->heatCapacity = r->gamma * t;
  r->dPDT = t * g.entropyAlongEdge / (4.0L * kPi * cell.radius * cell.radius);
  const long double pressureByTau = r->dPDT * z / b;
  const long double e0ByTau =
      (pressureByTau / (1.5L * pressureUnit) - tau * root * s.entropy) / (e0 * root * s.half);
  r->dMuDT = e0ByTau;
  r->dZstarDT = 0.25L * z * x0 * x0 * x0 *
                (tau / root * ScaledFermiDiracThermal(e0 / tau, s) + root * s.minusHalf * e0ByTau) *
                b / z;
}

bool AllFinite(const CellResponse& r) {
  const long double values[] = {r.dMuDT,    r.dMuDR, r.dPDT,         r.dPDR,         r.dZstarDT,
                                r.dZstarDR, r.gamma, r.heatCapacity, r.relativeError};
  return std::all_of(std::begin(values), std::end(values),
                     [](long double v) { return std::isfinite(v); });
}

CellResponse Refused(SolveStatus status, const std::string& reason) {
  CellResponse r;
  r.status = status;
  r.reason = reason;
  return r;
}

}  // namespace

CellWithResponse SolveCellWithResponse(long double z, long double radius, long double temperature,
                                       const CellSettings& settings) {
  CellWithResponse out;
  out.cell = SolveAtomicCell(z, radius, temperature, settings);
  const CellResult& cell = out.cell;
  if (cell.status != SolveStatus::kSolved) {
    out.response = Refused(cell.status, cell.reason);
    return out;
  }
  const long double b = cell.lengthScale;
  const long double tau = b * temperature / z;
  const long double e0 = cell.mu * b / z;
  // The cell's own choice: the cold cell with its thermal terms far below
  // the Fermi energy, where the cold equations hold the density.
  const bool cold = !(tau > 0.0L) || (cell.x0 >= kSmallestX0 && IsColdLimit(e0, tau));
  const long double theta = cold ? std::log(e0) : e0 / tau;
  const long double tolerance =
      (cold ? settings.coldTolerance : settings.tolerance) * settings.checkFactor;
  const long double reducedTau = cold ? 0.0L : tau;
  // The rates by tau are taken with e0 moving as the edge's uniform gas
  // would have it at fixed density, d e0 / d tau = -(3 F_1/2 - theta
  // F_-1/2) / F_-1/2, which leaves less of the root's move to cancel; where
  // the rest still cancels too much (a cell both dilute and degenerate),
  // once more along the root as the first shot found it.
  const long double guess = cold ? 0.0L : -FermiDiracThermal(theta) / FermiDirac(theta).minusHalf;
  CellSensitivities fine = ShootSensitivities(cell.x0, reducedTau, theta, tolerance, guess);
  if (fine.found && !cold && TauCancellation(fine) > kLargestCancellation) {
    fine = ShootSensitivities(cell.x0, reducedTau, theta, tolerance, fine.e0ByTau);
  }
  const CellSensitivities loose = ShootSensitivities(
      cell.x0, reducedTau, theta, tolerance / settings.checkFactor, fine.e0Shift);
  if (!fine.found || !loose.found) {
    out.response = Refused(SolveStatus::kNoConvergence, fine.found ? loose.reason : fine.reason);
    return out;
  }
  CellResponse response = FromSensitivities(cell, fine, !cold);
  // The derivatives stand on the cell's root: its error is their floor.
  response.relativeError = std::max(
      LargestDifference(cell, response, FromSensitivities(cell, loose, !cold)), cell.relativeError);
  if (cold) {
    // gamma = b I, and by the radius dI / dx0 (b d/dR = d/dx0).
    response.gamma = b * fine.entropyIntegral;
    const long double gammaError = b * std::fabs(loose.entropyIntegral - fine.entropyIntegral);
    response.relativeError = std::max({response.relativeError, gammaError / response.gamma,
                                       std::fabs(loose.entropyAlongEdge - fine.entropyAlongEdge) /
                                           std::fabs(fine.entropyAlongEdge)});
    if (temperature > 0.0L) AddColdLimitTerms(cell, fine, &response);
  }
  if (!AllFinite(response)) {
    out.response = Refused(SolveStatus::kOverflow,
                           "the cell's derivatives lie beyond the range of extended numbers");
    return out;
  }
  if (!(response.relativeError <= kAcceptableError)) {
    out.response = Refused(SolveStatus::kAccuracyNotReached,
                           "the cell's derivatives cannot be found to the accuracy asked for");
    return out;
  }
  response.status = SolveStatus::kSolved;
  out.response = response;
  return out;
}

}  // namespace tfion
