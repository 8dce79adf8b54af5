// The coexistence of an isotherm: from its steepest fall outwards to the two
// spinodals (dP/drho = 0), then Brent's method in ln P between them on the
// difference of Gibbs energies of the liquid and the vapour at equal
// pressure, which falls steadily with P (d(g_l - g_v)/dP = v_l - v_v < 0).
#include "eos/coexistence.h"

#include <cmath>
#include <optional>

#include "eos/isotherm_loop.h"
#include "eos/root_finding.h"

namespace tfion {
namespace {

constexpr long double kTolerance = 1e-17L;

// One branch of the isotherm, where P rises with rho away from the loop.
struct Branch {
  const ThermoFunction& eos;
  long double temperature;
  std::string* reason;

  std::optional<ThermoPoint> At(long double density) const {
    ThermoPoint point = eos(density, temperature);
    if (!point.ok) {
      *reason = point.reason;
      return std::nullopt;
    }
    return point;
  }

  // The spinodal beyond `from` (dP/drho < 0 there) stepping by `factor`.
  std::optional<long double> Spinodal(long double from, long double slope,
                                      long double factor) const {
    long double inner = from, outer = from, outerSlope = slope;
    for (int i = 0; i < 200 && outerSlope <= 0.0L; ++i) {
      const std::optional<ThermoPoint> point = At(outer * factor);
      if (!point) {
        // Past the model's end (the liquid's densest state): shorter steps.
        factor = std::sqrt(factor);
        continue;
      }
      inner = outer;
      outer *= factor;
      outerSlope = point->dPdRho;
    }
    if (outerSlope <= 0.0L) return std::nullopt;
    const std::optional<ThermoPoint> innerPoint = At(inner);
    if (!innerPoint) return std::nullopt;
    const auto slopeAt = [&](long double lnRho) -> std::optional<long double> {
      const std::optional<ThermoPoint> point = At(std::exp(lnRho));
      if (!point) return std::nullopt;
      return point->dPdRho;
    };
    const std::optional<long double> root = BrentRoot(slopeAt, std::log(inner), std::log(outer),
                                                      innerPoint->dPdRho, outerSlope, kTolerance);
    if (!root) return std::nullopt;
    return std::exp(*root);
  }

  // The density of pressure p on the branch that starts at the spinodal and
  // rises with rho when factor > 1 (the liquid) or with 1/rho when factor < 1
  // (the vapour, whose pressure falls towards rho = 0).
  std::optional<long double> DensityAt(long double p, long double spinodal,
                                       long double spinodalPressure, long double factor) const {
    long double near = spinodal, far = spinodal, nearP = spinodalPressure, farP = spinodalPressure;
    for (int i = 0; i < 400 && (farP - p) * (nearP - p) > 0.0L; ++i) {
      const std::optional<ThermoPoint> point = At(far * factor);
      if (!point) {
        factor = std::sqrt(factor);
        continue;
      }
      near = far;
      nearP = farP;
      far *= factor;
      farP = point->pressure;
    }
    if ((farP - p) * (nearP - p) > 0.0L) return std::nullopt;
    const auto pressureAt = [&](long double lnRho) -> std::optional<long double> {
      const std::optional<ThermoPoint> point = At(std::exp(lnRho));
      if (!point) return std::nullopt;
      return point->pressure - p;
    };
    const std::optional<long double> root =
        BrentRoot(pressureAt, std::log(near), std::log(far), nearP - p, farP - p, kTolerance);
    if (!root) return std::nullopt;
    return std::exp(*root);
  }
};

long double Gibbs(const ThermoPoint& point, long double density) {
  return point.freeEnergy + point.pressure / density;
}

}  // namespace

Coexistence FindCoexistence(const ThermoFunction& eos, long double temperature, long double low,
                            long double high) {
  Coexistence result;
  const SteepestFall fall = FindSteepestFall(eos, temperature, low, high);
  if (fall.failed) {
    result.status = SolveStatus::kNoConvergence;
    result.reason = fall.reason;
    return result;
  }
  // No loop: the isotherm rises everywhere, or its least slope lies at an
  // end of the range, as above the critical temperature.
  if (!fall.ok || fall.slope >= 0.0L) return result;
  result.loop = true;
  std::string why;
  const Branch branch{eos, temperature, &why};
  const auto fail = [&](const char* what) {
    result.status = SolveStatus::kNoConvergence;
    result.reason = why.empty() ? std::string(what) : std::string(what) + ": " + why;
    return result;
  };
  const std::optional<long double> vapourSpinodal = branch.Spinodal(fall.density, fall.slope, 0.8L);
  const std::optional<long double> liquidSpinodal =
      branch.Spinodal(fall.density, fall.slope, 1.25L);
  if (!vapourSpinodal || !liquidSpinodal) return fail("the spinodals of the loop were not found");
  const std::optional<ThermoPoint> top = branch.At(*vapourSpinodal);
  const std::optional<ThermoPoint> bottom = branch.At(*liquidSpinodal);
  if (!top || !bottom) return fail("a state at a spinodal failed");

  // g_l - g_v at pressure e^q, from the densities of each branch there.
  const auto gibbsGap = [&](long double q) -> std::optional<long double> {
    const long double p = std::exp(q);
    const std::optional<long double> v = branch.DensityAt(p, *vapourSpinodal, top->pressure, 0.5L);
    const std::optional<long double> l =
        branch.DensityAt(p, *liquidSpinodal, bottom->pressure, 1.25L);
    if (!v || !l) return std::nullopt;
    const std::optional<ThermoPoint> pv = branch.At(*v), pl = branch.At(*l);
    if (!pv || !pl) return std::nullopt;
    return Gibbs(*pl, *l) - Gibbs(*pv, *v);
  };
  if (!(top->pressure > 0.0L)) return fail("the loop lies at negative pressures");
  // Just inside the spinodals' pressures, so that rounding in exp(ln P)
  // cannot put the trial pressure past a branch's end.
  const long double qHigh = std::log(top->pressure) - 1e-15L;
  const std::optional<long double> gapHigh = gibbsGap(qHigh);
  if (!gapHigh) return fail("the states at the top of the loop failed");
  long double qLow =
      bottom->pressure > 0.0L ? std::log(bottom->pressure) + 1e-15L : qHigh - std::log(2.0L);
  std::optional<long double> gapLow = gibbsGap(qLow);
  for (int i = 0; i < 60 && gapLow && *gapLow < 0.0L; ++i) {
    qLow -= std::log(100.0L);
    gapLow = gibbsGap(qLow);
  }
  if (!gapLow || *gapLow < 0.0L) return fail("no pressure of equal Gibbs energies was found");
  const std::optional<long double> q =
      BrentRoot(gibbsGap, qLow, qHigh, *gapLow, *gapHigh, kTolerance);
  if (!q) return fail("no pressure of equal Gibbs energies was found");
  const long double p = std::exp(*q);
  const std::optional<long double> v = branch.DensityAt(p, *vapourSpinodal, top->pressure, 0.5L);
  const std::optional<long double> l =
      branch.DensityAt(p, *liquidSpinodal, bottom->pressure, 1.25L);
  if (!v || !l) return fail("the coexisting densities were lost");
  const std::optional<ThermoPoint> pv = branch.At(*v), pl = branch.At(*l);
  if (!pv || !pl) return fail("a coexisting state failed");
  result.vapourDensity = *v;
  result.liquidDensity = *l;
  result.vapour = *pv;
  result.liquid = *pl;
  result.pressure = 0.5L * (pv->pressure + pl->pressure);
  const long double vv = 1.0L / *v, vl = 1.0L / *l;
  result.dPressureDT = (pv->entropy - pl->entropy) / (vv - vl);
  result.dVapourDensityDT = (result.dPressureDT - pv->dPdT) / pv->dPdRho;
  result.dLiquidDensityDT = (result.dPressureDT - pl->dPdT) / pl->dPdRho;
  return result;
}

long double VapourFraction(const Coexistence& coexistence, long double density) {
  const long double vv = 1.0L / coexistence.vapourDensity;
  const long double vl = 1.0L / coexistence.liquidDensity;
  return (1.0L / density - vl) / (vv - vl);
}

ThermoPoint TwoPhasePoint(const Coexistence& c, long double density, long double temperature) {
  static_cast<void>(temperature);
  const long double x = VapourFraction(c, density);
  const long double vv = 1.0L / c.vapourDensity, vl = 1.0L / c.liquidDensity;
  const ThermoPoint& a = c.vapour;
  const ThermoPoint& b = c.liquid;
  ThermoPoint point;
  point.pressure = c.pressure;
  point.energy = x * a.energy + (1.0L - x) * b.energy;
  point.freeEnergy = x * a.freeEnergy + (1.0L - x) * b.freeEnergy;
  point.entropy = x * a.entropy + (1.0L - x) * b.entropy;
  point.dPdRho = 0.0L;
  point.dPdT = c.dPressureDT;
  // At fixed T the energy is linear in v between the phases.
  point.dEdRho = -(a.energy - b.energy) / (vv - vl) / (density * density);
  // At fixed rho: each phase moves along the binodal and the fraction shifts.
  const long double dEv = a.dEdT + a.dEdRho * c.dVapourDensityDT;
  const long double dEl = b.dEdT + b.dEdRho * c.dLiquidDensityDT;
  const long double dvv = -c.dVapourDensityDT * vv * vv;
  const long double dvl = -c.dLiquidDensityDT * vl * vl;
  const long double v = 1.0L / density;
  const long double dx = (-dvl * (vv - vl) - (v - vl) * (dvv - dvl)) / ((vv - vl) * (vv - vl));
  point.dEdT = x * dEv + (1.0L - x) * dEl + (a.energy - b.energy) * dx;
  return point;
}

}  // namespace tfion
