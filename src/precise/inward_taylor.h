// The Taylor integrator of the screening equation on the variable t = sqrt(x),
// in which the origin is a regular point: with x = t^2 the equation
// phi'' = phi^(3/2) / sqrt(x) becomes y' = 2 t p, p' = 2 phi^(3/2). The solver
// carries the excess psi = phi - a (x0 - x) over the boundary line and its
// slope psi' = phi' + a, so that small differences are never formed.
#pragma once

namespace tfion {

inline constexpr int kMaxTaylorOrder = 40;

// A point of the inward integration. The outer integrals run from x = t^2 to
// the boundary (or to infinity for the neutral atom).
struct InwardPoint {
  long double t = 0.0L;       // sqrt(x)
  long double s = 0.0L;       // x0 - x, kept apart to avoid cancellation near x0
  long double psi = 0.0L;     // phi - a (x0 - x)
  long double slope = 0.0L;   // phi'(x) + a
  long double count = 0.0L;   // integral of phi^(3/2) x^(1/2) dx from x outwards
  long double radius = 0.0L;  // integral of (phi x)^(3/2) dx from x outwards
  long double area = 0.0L;    // integral of psi dx from x outwards
};

// Taylor coefficients about a point, in powers of h = t - point.t.
struct TaylorSeries {
  int order = 0;
  long double psi[kMaxTaylorOrder + 2];
  long double slope[kMaxTaylorOrder + 2];
  long double count[kMaxTaylorOrder + 2];
  long double radius[kMaxTaylorOrder + 2];
  long double area[kMaxTaylorOrder + 2];
};

// Expands the solution through `at` to the given order (at most
// kMaxTaylorOrder); a is the slope of the boundary line (0 for the neutral
// atom, where psi is phi itself). Needs phi(at) > 0.
void ExpandAt(const InwardPoint& at, long double a, int order, TaylorSeries* out);

// The largest inward step (a positive length in t) whose truncation error
// in psi and its slope stays near `tolerance` relative to their size.
long double InwardStepLength(const TaylorSeries& series, long double tolerance);

// The point reached at t = at.t + h.
InwardPoint EvaluateAt(const InwardPoint& at, const TaylorSeries& series, long double h);

}  // namespace tfion
