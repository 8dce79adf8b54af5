// The coexistence of an isotherm: from its steepest fall outwards to the two
// spinodals (dP/drho = 0), then Brent's method in ln P between them on the
// difference of Gibbs energies of the liquid and the vapour at equal
// pressure, which falls steadily with P (d(g_l - g_v)/dP = v_l - v_v < 0),
// polished by Newton's method on the two equalities together.
#include "eos/coexistence.h"

#include <cmath>
#include <optional>

#include "eos/isotherm_loop.h"
#include "eos/root_finding.h"

namespace tfion {
namespace {

// In ln rho: the coexisting pair is polished by Newton's method after.
constexpr long double kTolerance = 1e-12L;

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

  // Newton's method in ln rho for the density of pressure p from `hint` on
  // the branch beyond `spinodal` (below it for the vapour, above for the
  // liquid); nullopt where it leaves the branch or does not converge.
  std::optional<long double> NewtonDensity(long double p, long double hint, long double spinodal,
                                           bool vapour) const {
    long double x = std::log(hint);
    const long double edge = std::log(spinodal);
    for (int i = 0; i < 12; ++i) {
      const std::optional<ThermoPoint> point = At(std::exp(x));
      if (!point || !(point->dPdRho > 0.0L)) return std::nullopt;
      const long double step = (p - point->pressure) / (std::exp(x) * point->dPdRho);
      x += std::fmax(-2.0L, std::fmin(2.0L, step));
      if (vapour ? x >= edge : x <= edge) return std::nullopt;
      if (std::fabs(step) < 1e-13L) return std::exp(x);
    }
    return std::nullopt;
  }

  // The density of pressure p on the branch that starts at the spinodal and
  // rises with rho when factor > 1 (the liquid) or with 1/rho when factor < 1
  // (the vapour, whose pressure falls towards rho = 0): by Newton's method
  // from `hint` (a root at a nearby pressure) when it converges, otherwise
  // by stepping out from the spinodal to a bracket and Brent's method.
  std::optional<long double> DensityAt(long double p, long double spinodal,
                                       long double spinodalPressure, long double factor,
                                       long double hint) const {
    if (hint > 0.0L) {
      const std::optional<long double> newton = NewtonDensity(p, hint, spinodal, factor < 1.0L);
      if (newton) return newton;
    }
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

  // g_l - g_v at pressure e^q, from the densities of each branch there,
  // each found from the last one's.
  // At the top of the loop the vapour is at its spinodal; at the bottom, the
  // liquid (`end` says which, 0 for neither).
  long double vapourHint = 0.0L, liquidHint = 0.0L;
  const auto gapAt = [&](long double q, int end) -> std::optional<long double> {
    const long double p = std::exp(q);
    const std::optional<long double> v =
        end > 0 ? *vapourSpinodal
                : branch.DensityAt(p, *vapourSpinodal, top->pressure, 0.5L, vapourHint);
    const std::optional<long double> l =
        end < 0 ? *liquidSpinodal
                : branch.DensityAt(p, *liquidSpinodal, bottom->pressure, 1.25L, liquidHint);
    if (!v || !l) return std::nullopt;
    vapourHint = *v;
    liquidHint = *l;
    const std::optional<ThermoPoint> pv = branch.At(*v), pl = branch.At(*l);
    if (!pv || !pl) return std::nullopt;
    return Gibbs(*pl, *l) - Gibbs(*pv, *v);
  };
  const auto gibbsGap = [&](long double q) { return gapAt(q, 0); };
  if (!(top->pressure > 0.0L)) return fail("the loop lies at negative pressures");
  const long double qHigh = std::log(top->pressure);
  const std::optional<long double> gapHigh = gapAt(qHigh, 1);
  if (!gapHigh) return fail("the states at the top of the loop failed");
  long double qLow = bottom->pressure > 0.0L ? std::log(bottom->pressure) : qHigh - std::log(2.0L);
  std::optional<long double> gapLow = gapAt(qLow, bottom->pressure > 0.0L ? -1 : 0);
  for (int i = 0; i < 60 && gapLow && *gapLow < 0.0L; ++i) {
    qLow -= std::log(100.0L);
    gapLow = gibbsGap(qLow);
  }
  if (!gapLow || *gapLow < 0.0L) return fail("no pressure of equal Gibbs energies was found");
  // Brent's method to 1e-6 in ln P, then Newton's method on the pair of
  // equalities in (ln rho_v, ln rho_l), whose Jacobian the states give:
  // dP/d ln rho = rho dP/drho and dg/d ln rho = dP/drho at fixed T.
  const std::optional<long double> q = BrentRoot(gibbsGap, qLow, qHigh, *gapLow, *gapHigh, 1e-6L);
  if (!q || !gibbsGap(*q)) return fail("no pressure of equal Gibbs energies was found");
  long double xv = std::log(vapourHint), xl = std::log(liquidHint);
  std::optional<ThermoPoint> pv = branch.At(vapourHint), pl = branch.At(liquidHint);
  for (int i = 0; i < 20 && pv && pl; ++i) {
    const long double rv = std::exp(xv), rl = std::exp(xl);
    const long double r1 = pv->pressure - pl->pressure;
    const long double r2 = Gibbs(*pv, rv) - Gibbs(*pl, rl);
    const long double a11 = rv * pv->dPdRho, a12 = -rl * pl->dPdRho;
    const long double a21 = pv->dPdRho, a22 = -pl->dPdRho;
    const long double det = a11 * a22 - a12 * a21;
    const long double dv = (-r1 * a22 + r2 * a12) / det, dl = (-r2 * a11 + r1 * a21) / det;
    if (!std::isfinite(dv) || !std::isfinite(dl) || std::fabs(dv) > 0.1L || std::fabs(dl) > 0.1L) {
      return fail("the coexisting densities were lost");
    }
    xv += dv;
    xl += dl;
    pv = branch.At(std::exp(xv));
    pl = branch.At(std::exp(xl));
    if (std::fabs(dv) < 1e-13L && std::fabs(dl) < 1e-13L) break;
  }
  if (!pv || !pl) return fail("a coexisting state failed");
  result.vapourDensity = std::exp(xv);
  result.liquidDensity = std::exp(xl);
  result.vapour = *pv;
  result.liquid = *pl;
  result.pressure = 0.5L * (pv->pressure + pl->pressure);
  const long double vv = 1.0L / result.vapourDensity, vl = 1.0L / result.liquidDensity;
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
