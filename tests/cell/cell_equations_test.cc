// The right sides of the cell's equations: each rate is the derivative of its
// integrand by theta along the rates of chi (checked by central differences),
// the forms near the nucleus and away from it agree where they meet, and the
// split state of a warm shot gets the same derivatives as the plain one.
#include "cell/cell_equations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tfion {
namespace {

struct Point {
  long double x0, tau, theta, t, chi;
};

// The integrands and their rates: (component, its rate).
constexpr int kPairs[][2] = {{kSlope, kSlopeRate},
                             {kCount, kCountRate},
                             {kKinetic, kKineticRate},
                             {kInteraction, kInteractionRate},
                             {kEntropy, kEntropyRate}};

void Derivatives(const Point& p, long double theta, long double chi, long double chiRate,
                 long double* dy) {
  const CellEquations cell = MakeCellEquations(p.x0, p.tau, theta);
  long double y[kCellComponents] = {};
  y[kChi] = chi;
  y[kSlope] = -0.3L;
  y[kChiRate] = chiRate;
  CellDerivatives(cell, p.t, y, kCellComponents, dy);
}

TEST(CellEquations, RatesAreTheDerivativesOfTheIntegrandsByTheta) {
  // Classical (series), middling and degenerate (scaled) Fermi-Dirac
  // integrals at T > 0, and T = 0.
  const Point points[] = {{100.0L, 10.0L, -12.0L, 5.0L, 0.3L},
                          {50.0L, 0.5L, -1.0L, 2.0L, 0.6L},
                          {8.0L, 1e-3L, 2.0L, 0.7L, 0.8L},
                          {8.0L, 1e-6L, 1e3L, 0.2L, 0.95L},
                          {8.0L, 0.0L, -4.5L, 1.5L, 0.4L}};
  for (const Point& p : points) {
    const long double h = 1e-6L * std::fmax(1.0L, std::fabs(p.theta));
    long double plus[kCellComponents], minus[kCellComponents], atRate[kCellComponents];
    // With chi's rate w, d/dtheta of an integrand f(theta, chi) is
    // df/dtheta + df/dchi w.
    const long double w = 0.25L;
    Derivatives(p, p.theta + h, p.chi + w * h, w, plus);
    Derivatives(p, p.theta - h, p.chi - w * h, w, minus);
    Derivatives(p, p.theta, p.chi, w, atRate);
    for (const auto& pair : kPairs) {
      const long double numeric = (plus[pair[0]] - minus[pair[0]]) / (2.0L * h);
      const long double scale = std::fmax(std::fabs(numeric), std::fabs(atRate[pair[0]]) + 1e-30L);
      EXPECT_LT(std::fabs(atRate[pair[1]] - numeric), 1e-8L * scale + 1e-25L)
          << "component " << pair[0] << " at theta " << p.theta << " tau " << p.tau;
    }
  }
}

TEST(CellEquations, NearAndFarFormsAgreeWhereTheyMeet) {
  // eta = theta + chi / (t^2 tau) passes 10, where the scaled integrals take
  // over, between the two chis.
  const long double x0 = 8.0L, tau = 0.1L, theta = 2.0L, t = 1.0L;
  const long double chiMeet = (10.0L - theta) * t * t * tau;
  long double below[kCellComponents], above[kCellComponents];
  long double y[kCellComponents] = {};
  y[kChiRate] = 0.1L;
  const CellEquations cell = MakeCellEquations(x0, tau, theta);
  y[kChi] = std::nextafter(chiMeet, 0.0L);
  CellDerivatives(cell, t, y, kCellComponents, below);
  y[kChi] = chiMeet;
  CellDerivatives(cell, t, y, kCellComponents, above);
  for (int i = kSlope; i < kCellComponents; i += 1) {
    if (i == kChiRate) continue;
    EXPECT_LT(std::fabs(above[i] / below[i] - 1.0L), 1e-17L) << "component " << i;
  }
}

TEST(CellEquations, TheSplitStateGetsTheSameDerivatives) {
  const Point points[] = {{100.0L, 10.0L, -12.0L, 5.0L, 0.3L}, {8.0L, 1e-3L, 2.0L, 0.7L, 0.8L}};
  auto extended = [](double v) { return static_cast<long double>(v); };
  for (const Point& p : points) {
    const CellEquations cell = MakeCellEquations(p.x0, p.tau, p.theta);
    long double y[kCellComponents], plain[kCellComponents];
    SplitState split;
    for (int i = 0; i < kSplitCount; ++i) {
      split.values[i] = 0.1L * (i + 1) + p.chi;
      split.rates[i] = 0.05 * (i + 1);
      y[SplitComponent(i)] = split.values[i];
      y[SplitRateComponent(i)] = extended(split.rates[i]);
    }
    CellDerivatives(cell, p.t, y, kCellComponents, plain);
    for (const int count : {2, kSplitCount}) {
      SplitState derivatives, sum = split;
      SplitDerivatives(cell, p.t, split, count, &derivatives);
      AddSplitDerivatives(cell, p.t, split, count, 0.5L, &sum);
      for (int i = 0; i < count; ++i) {
        const long double value = plain[SplitComponent(i)];
        const long double rate = plain[SplitRateComponent(i)];
        const long double start = extended(split.rates[i]);
        EXPECT_EQ(derivatives.values[i], value) << i;
        EXPECT_EQ(sum.values[i], split.values[i] + 0.5L * value) << i;
        EXPECT_LT(std::fabs(extended(derivatives.rates[i]) - rate), 1e-15L * std::fabs(rate)) << i;
        EXPECT_LT(std::fabs(extended(sum.rates[i]) - (start + 0.5L * rate)),
                  1e-15L * (std::fabs(start) + std::fabs(rate)))
            << i;
      }
    }
  }
}

}  // namespace
}  // namespace tfion
