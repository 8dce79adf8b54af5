// J piece by piece: with x = t^2, phi^2 dx = 2 t phi^2 dt, and the square of
// each step's polynomial is again a polynomial, integrated exactly; near x0,
// x = x0 - u^2 makes it 2 u phi^2 du; beyond the steps of the neutral atom,
// phi^2 = 144^2 x^-6 (sum w_k xi^k)^2 with xi = x^-lambda, one power of x a term.
#include "precise/square_integral.h"

#include <algorithm>
#include <cmath>

#include "precise/series_power.h"

namespace tfion {
namespace {

// Coefficient k of the square of the series c, each pair of terms once.
long double SquareCoefficient(const long double* c, int k) {
  long double sum = 0.0L;
  for (int i = 0; 2 * i < k; ++i) sum += c[i] * c[k - i];
  sum *= 2.0L;
  if (k % 2 == 0) sum += c[k / 2] * c[k / 2];
  return sum;
}

// The integral over one step, from its end (t + h, h < 0) out to its start;
// a is the slope of the boundary line, phi = psi + a (x0 - t^2).
long double StepIntegral(const ProfileSegment& step, long double a) {
  const TaylorSeries& series = step.series;
  const int last = series.order + 1;  // the highest power the step knows
  const long double tc = step.start.t;
  long double phi[kMaxTaylorOrder + 2] = {};
  for (int k = 0; k <= last; ++k) phi[k] = series.psi[k];
  // x0 - t^2 = s - 2 tc h - h^2 about the start.
  phi[0] += a * step.start.s;
  if (last >= 1) phi[1] -= 2.0L * a * tc;
  if (last >= 2) phi[2] -= a;
  // 2 t phi^2 / (k + 1), the antiderivative's coefficients divided by h.
  long double antiderivative[kMaxTaylorOrder + 3] = {};
  long double previousSquare = 0.0L;
  for (int k = 0; k <= last + 1; ++k) {
    const long double square = k <= last ? SquareCoefficient(phi, k) : 0.0L;
    antiderivative[k] = 2.0L * (tc * square + previousSquare) / static_cast<long double>(k + 1);
    previousSquare = square;
  }
  // From the start (0) to h is minus the integral outwards.
  return -step.h * Polynomial(antiderivative, last + 1, step.h);
}

// The integral from x0 - u^2 to x0 by the boundary series.
long double BoundaryIntegral(const BoundarySeries& series, long double u) {
  const int terms = series.terms;
  const long double* c = series.phi;
  // phi^2 = sum of squares up to u^(terms + 2), the highest power the
  // series gives whole (phi starts at u^2).
  const int top = terms + 2;
  long double integral[kMaxBoundaryTerms + 5] = {};
  for (int k = 4; k <= top; ++k) {
    long double square = 0.0L;  // the pairs of powers 2..terms that add up to k
    for (int i = std::max(2, k - terms); 2 * i < k; ++i) square += c[i] * c[k - i];
    square *= 2.0L;
    if (k % 2 == 0 && k / 2 <= terms) square += c[k / 2] * c[k / 2];
    integral[k + 2] = 2.0L * square / static_cast<long double>(k + 2);
  }
  return Polynomial(integral, top + 2, u);
}

// The integral from x to infinity by the neutral atom's large-x series.
long double TailIntegral(const NeutralSeries& series, long double x) {
  const long double lambda = series.lambda;
  const long double xi = std::pow(x, -lambda);
  long double sum = 0.0L;
  for (int k = series.terms; k >= 0; --k) {
    const long double square = SquareCoefficient(series.w, k);
    sum = sum * xi + square / (5.0L + static_cast<long double>(k) * lambda);
  }
  const long double x2 = x * x;
  return 20736.0L * sum / (x2 * x2 * x);
}

}  // namespace

long double SquareIntegral(const IonProfile& profile) {
  const std::vector<ProfileSegment>& steps = profile.Segments();
  if (steps.empty()) return 0.0L;
  const long double a = profile.Neutral() ? 0.0L : profile.Boundary().a;
  long double inner = 0.0L;
  for (const ProfileSegment& step : steps) inner += StepIntegral(step, a);
  if (!profile.Neutral()) return BoundaryIntegral(profile.Boundary(), profile.Reach()) + inner;
  // phi(x) = beta^3 g(beta x): the integral of phi^2 is beta^5 that of g^2.
  const long double start = steps.front().start.t;
  const long double outer = TailIntegral(profile.Tail(), start * start);
  const long double beta = profile.Beta();
  const long double beta2 = beta * beta;
  return beta2 * beta2 * beta * (outer + inner);
}

}  // namespace tfion
