// Series arithmetic on the coefficients of powers of h = t - tc, built one
// order at a time: phi^(1/2) by the power rule w s' = (1/2) w' s, the other
// terms as Cauchy products, each component by one integration.
#include "cell/cold_taylor.h"

#include <cmath>
#include <initializer_list>

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr int kOrder = 28;  // terms of each series past the constant
constexpr int kMaxSteps = 4000;
constexpr int kTerms = kOrder + 2;
// From this order on the terms of a step make at most 1e-4 of the sum (a
// step's terms fall by about the 28th root of the tolerance each), so their
// coefficients are summed in double, many times faster than in extended.
constexpr int kDoubleFrom = 8;

// A series in extended precision, with a double copy of each coefficient for
// the sums of the high orders.
struct Series {
  long double c[kTerms];
  double d[kTerms];
  void Set(int k, long double value) {
    c[k] = value;
    d[k] = static_cast<double>(value);
  }
};

// Coefficient k of a * b.
long double Product(const Series& a, const Series& b, int k) {
  if (k >= kDoubleFrom) {
    double sum = 0.0;
    for (int j = 0; j <= k; ++j) sum += a.d[j] * b.d[k - j];
    return static_cast<long double>(sum);
  }
  long double sum = 0.0L;
  for (int j = 0; j <= k; ++j) sum += a.c[j] * b.c[k - j];
  return sum;
}

// Coefficient k >= 1 of r = phi^(1/2): k phi0 r_k = sum ((3/2) j - k) phi_j r_(k-j).
long double Root(const Series& phi, const Series& root, int k) {
  if (k >= kDoubleFrom) {
    double sum = 0.0;
    for (int j = 1; j <= k; ++j) sum += (1.5 * j - k) * phi.d[j] * root.d[k - j];
    return static_cast<long double>(sum / (k * phi.d[0]));
  }
  long double sum = 0.0L;
  const long double kk = static_cast<long double>(k);
  for (int j = 1; j <= k; ++j) {
    sum += (1.5L * static_cast<long double>(j) - kk) * phi.c[j] * root.c[k - j];
  }
  return sum / (kk * phi.c[0]);
}

struct Expansion {
  Series y[kCellComponents];
};

// The series of the first `size` components about (tc, y0) to order kOrder.
void Expand(const CellEquations& cell, long double tc, const long double* y0, int size,
            Expansion* out) {
  Series phi, root, power, g, gRate, dphi, rootRate;
  Series* y = out->y;
  for (int i = 0; i < size; ++i) y[i].Set(0, y0[i]);
  const long double e0 = cell.e0;
  // t^2 = tc^2 + 2 tc h + h^2.
  const long double square[3] = {tc * tc, 2.0L * tc, 1.0L};
  const long double tc2 = tc * tc;
  const long double fourth[5] = {tc2 * tc2, 4.0L * tc2 * tc, 6.0L * tc2, 4.0L * tc, 1.0L};
  for (int k = 0; k <= kOrder; ++k) {
    const long double line = k <= 2 ? square[k] : 0.0L;
    phi.Set(k, y[kChi].c[k] + e0 * line);
    dphi.Set(k, y[kChiRate].c[k] + cell.e0Rate * line);
    root.Set(k, k == 0 ? std::sqrt(phi.c[0]) : Root(phi, root, k));
    power.Set(k, Product(phi, root, k));  // phi^(3/2)
    g.Set(k, 2.0L * power.c[k]);
    gRate.Set(k, 3.0L * Product(root, dphi, k));
    const long double next = static_cast<long double>(k + 1);
    const long double q = y[kSlope].c[k] * tc + (k >= 1 ? y[kSlope].c[k - 1] : 0.0L);
    const long double qRate = y[kSlopeRate].c[k] * tc + (k >= 1 ? y[kSlopeRate].c[k - 1] : 0.0L);
    y[kChi].Set(k + 1, 2.0L * q / next);
    y[kSlope].Set(k + 1, g.c[k] / next);
    y[kChiRate].Set(k + 1, 2.0L * qRate / next);
    y[kSlopeRate].Set(k + 1, gRate.c[k] / next);
    if (size <= kShootingComponents) continue;
    // t^2 times a series, coefficient k.
    auto timesSquare = [&](const Series& a) {
      long double sum = square[0] * a.c[k];
      if (k >= 1) sum += square[1] * a.c[k - 1];
      if (k >= 2) sum += a.c[k - 2];
      return sum;
    };
    // pi^2 t^4 phi^(1/2), with t^4 = (t^2)^2 a polynomial of degree 4 in h.
    long double entropy = 0.0L;
    if (cell.coldEntropy) {
      for (int i = 0; i <= 4 && i <= k; ++i) entropy += fourth[i] * root.c[k - i];
      entropy *= kPi * kPi;
    }
    y[kEntropy].Set(k + 1, entropy / next);
    if (cell.entropyAlone) {
      // The entropy's rate pi^2 t^4 dphi / (2 phi^(1/2)), with the root's
      // rate r' made from r r' = dphi / 2 one order at a time.
      long double carried = 0.5L * dphi.c[k];
      for (int j = 1; j <= k; ++j) carried -= root.c[j] * rootRate.c[k - j];
      rootRate.Set(k, carried / root.c[0]);
      long double entropyRate = 0.0L;
      for (int i = 0; i <= 4 && i <= k; ++i) entropyRate += fourth[i] * rootRate.c[k - i];
      y[kEntropyRate].Set(k + 1, kPi * kPi * entropyRate / next);
      for (const int c :
           {kCount, kKinetic, kInteraction, kCountRate, kKineticRate, kInteractionRate}) {
        y[c].Set(k + 1, 0.0L);
      }
      continue;
    }
    y[kCount].Set(k + 1, timesSquare(g) / next);
    y[kKinetic].Set(k + 1, 1.2L * Product(phi, power, k) / next);
    y[kInteraction].Set(k + 1, Product(y[kChi], g, k) / next);
    y[kCountRate].Set(k + 1, timesSquare(gRate) / next);
    y[kKineticRate].Set(k + 1, 1.5L * Product(g, dphi, k) / next);
    y[kInteractionRate].Set(k + 1,
                            (Product(y[kChiRate], g, k) + Product(y[kChi], gRate, k)) / next);
    y[kEntropyRate].Set(k + 1, 0.0L);
  }
}

// The longest step over which the last two terms of the series of chi and
// of its slope stay within the tolerance of their sizes. A step length needs
// no extended precision, and the double power is many times faster.
long double StepLength(const Expansion& e, long double chiScale, long double tolerance) {
  double h = HUGE_VAL;
  const long double slopeScale = std::fmax(std::fabs(e.y[kSlope].c[0]), chiScale);
  const long double scales[2] = {std::fmax(std::fabs(e.y[kChi].c[0]), chiScale), slopeScale};
  for (int i = kChi; i <= kSlope; ++i) {
    for (int k = kOrder; k <= kOrder + 1; ++k) {
      const long double term = std::fabs(e.y[i].c[k]);
      if (term > 0.0L) {
        const double ratio = static_cast<double>(tolerance * scales[i] / term);
        h = std::fmin(h, std::pow(ratio, 1.0 / static_cast<double>(k)));
      }
    }
  }
  return static_cast<long double>(h);
}

}  // namespace

CellShot IntegrateColdByTaylor(const CellEquations& cell, int size, long double tolerance,
                               StepHint* hint) {
  CellShot shot;
  long double t = std::sqrt(cell.x0);
  long double y[kCellComponents] = {};
  Expansion expansion;
  (void)hint;
  while (t > 0.0L) {
    if (shot.steps >= kMaxSteps) {
      shot.end = ShotEnd::kTooManySteps;
      break;
    }
    Expand(cell, t, y, size, &expansion);
    ++shot.evaluations;
    long double h = StepLength(expansion, ChiScale(cell, t, y[kChi]), tolerance);
    if (!(h < t)) h = t;
    if (!(h > 1e-18L * t)) {
      shot.end = ShotEnd::kStalled;
      break;
    }
    for (int i = 0; i < size; ++i) {
      long double sum = expansion.y[i].c[kOrder + 1];
      for (int k = kOrder; k >= 0; --k) sum = sum * -h + expansion.y[i].c[k];
      y[i] = sum;
    }
    t = h == t ? 0.0L : t - h;
    ++shot.steps;
    if (BlewUp(cell, t, y)) {
      shot.end = ShotEnd::kBlewUp;
      break;
    }
  }
  for (int i = 0; i < size; ++i) shot.y[i] = y[i];
  return shot;
}

}  // namespace tfion
