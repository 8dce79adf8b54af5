// Taylor coefficients of the screening equation in t = sqrt(x) by the
// recurrences of series arithmetic: phi^(3/2) from the power rule, psi and its
// slope from one integration each, the outer integrals term by term.
#include "precise/inward_taylor.h"

#include <cmath>

#include "precise/series_power.h"

namespace tfion {

void ExpandAt(const InwardPoint& at, long double a, int order, TaylorSeries* out) {
  const long double tc = at.t;
  const long double tc2 = tc * tc;
  long double phi[kMaxTaylorOrder + 2];
  long double power[kMaxTaylorOrder + 2];  // phi^(3/2)
  out->order = order;
  out->psi[0] = at.psi;
  out->slope[0] = at.slope;
  out->count[0] = at.count;
  out->radius[0] = at.radius;
  out->area[0] = at.area;
  for (int k = 0; k <= order; ++k) {
    // phi = psi + a (x0 - t^2), with x0 - t^2 = s - 2 tc h - h^2.
    long double boundaryLine = 0.0L;
    if (k == 0) boundaryLine = a * at.s;
    if (k == 1) boundaryLine = -2.0L * a * tc;
    if (k == 2) boundaryLine = -a;
    phi[k] = out->psi[k] + boundaryLine;
    power[k] = k == 0 ? phi[0] * std::sqrt(phi[0]) : PowerCoefficient(phi, power, k, 1.5L);
    const long double next = static_cast<long double>(k + 1);
    // y' = 2 t p and p' = 2 phi^(3/2).
    const long double tSlope = tc * out->slope[k] + (k >= 1 ? out->slope[k - 1] : 0.0L);
    out->psi[k + 1] = 2.0L * tSlope / next;
    out->slope[k + 1] = 2.0L * power[k] / next;
    // The outer integrals fall by 2 t^2 phi^(3/2), 2 t^4 phi^(3/2) and 2 t psi per dt.
    const long double t2Power = tc2 * power[k] + (k >= 1 ? 2.0L * tc * power[k - 1] : 0.0L) +
                                (k >= 2 ? power[k - 2] : 0.0L);
    long double t4Power = tc2 * tc2 * power[k];
    if (k >= 1) t4Power += 4.0L * tc2 * tc * power[k - 1];
    if (k >= 2) t4Power += 6.0L * tc2 * power[k - 2];
    if (k >= 3) t4Power += 4.0L * tc * power[k - 3];
    if (k >= 4) t4Power += power[k - 4];
    const long double tPsi = tc * out->psi[k] + (k >= 1 ? out->psi[k - 1] : 0.0L);
    out->count[k + 1] = -2.0L * t2Power / next;
    out->radius[k + 1] = -2.0L * t4Power / next;
    out->area[k + 1] = -2.0L * tPsi / next;
  }
}

namespace {

// The step at which the last two terms of one series fall to tolerance * size.
// A step length needs no extended precision, and the double power is many
// times faster than the long double one.
long double StepFor(const long double* c, int order, long double size, long double tolerance) {
  double h = HUGE_VAL;
  for (int k = order; k <= order + 1; ++k) {
    const long double term = std::fabs(c[k]);
    if (term > 0.0L) {
      const double ratio = static_cast<double>(tolerance * size / term);
      h = std::fmin(h, std::pow(ratio, 1.0 / static_cast<double>(k)));
    }
  }
  return static_cast<long double>(h);
}

}  // namespace

long double InwardStepLength(const TaylorSeries& series, long double tolerance) {
  const int order = series.order;
  const long double hPsi = StepFor(series.psi, order, std::fabs(series.psi[0]), tolerance);
  const long double hSlope = StepFor(series.slope, order, std::fabs(series.slope[0]), tolerance);
  return std::fmin(hPsi, hSlope);
}

InwardPoint EvaluateAt(const InwardPoint& at, const TaylorSeries& series, long double h) {
  const int last = series.order + 1;
  InwardPoint next;
  next.t = at.t + h;
  next.s = at.s - h * (2.0L * at.t + h);
  next.psi = Polynomial(series.psi, last, h);
  next.slope = Polynomial(series.slope, last, h);
  next.count = Polynomial(series.count, last, h);
  next.radius = Polynomial(series.radius, last, h);
  next.area = Polynomial(series.area, last, h);
  return next;
}

}  // namespace tfion
