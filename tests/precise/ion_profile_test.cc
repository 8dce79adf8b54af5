// The solved ion as a function of x: its ends (phi(0) = 1, phi(x0) = 0 with
// slope -q / x0, no electrons at the centre and N at the boundary), the
// equation itself at points between the steps, and the electrons inside as
// the integral of the density.
#include "precise/ion_profile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "precise/solve_ion.h"

namespace tfion {
namespace {

long double Relative(long double value, long double expected) {
  return std::fabs(value - expected) / std::fabs(expected);
}

TEST(IonProfile, MeetsTheBoundaryConditionsAtBothEnds) {
  for (long double n : {5.0L, 20.0L, 25.9L}) {
    const IonSolution solution = SolveIon(26.0L, n);
    const IonProfile& profile = solution.profile;
    const long double x0 = solution.quantities.x0;
    const long double q = solution.quantities.q;
    EXPECT_EQ(profile.X0(), x0);
    EXPECT_LT(std::fabs(profile.Phi(0.0L) - 1.0L), 1e-17L) << n;
    EXPECT_LT(Relative(-profile.Slope(0.0L), solution.quantities.slope0), 1e-17L) << n;
    EXPECT_EQ(profile.Phi(x0), 0.0L);
    EXPECT_LT(Relative(profile.Slope(x0), -q / x0), 1e-17L) << n;
    EXPECT_EQ(profile.Phi(2.0L * x0), 0.0L);
    EXPECT_EQ(profile.ElectronsInside(0.0L), 0.0L);
    EXPECT_LT(Relative(profile.ElectronsInside(x0), n), 1e-17L) << n;
    EXPECT_LT(Relative(profile.ElectronsInside(3.0L * x0), n), 1e-17L) << n;
  }
}

TEST(IonProfile, NeutralAtomStartsAtOneAndHoldsAllElectronsFarOut) {
  const IonSolution solution = SolveIon(10.0L, 10.0L);
  const IonProfile& profile = solution.profile;
  EXPECT_TRUE(profile.Neutral());
  EXPECT_TRUE(std::isinf(profile.X0()));
  EXPECT_LT(std::fabs(profile.Phi(0.0L) - 1.0L), 1e-17L);
  EXPECT_LT(Relative(-profile.Slope(0.0L), 1.588071022611375312718684509L), 1e-17L);
  // Far out phi tends to 144 / x^3.
  const long double x = 1e6L;
  EXPECT_LT(Relative(profile.Phi(x), 144.0L / (x * x * x)), 1e-3L);
  EXPECT_LT(Relative(profile.ElectronsInside(1e9L), 10.0L), 1e-17L);
  EXPECT_LT(profile.ElectronsInside(1.0L), profile.ElectronsInside(10.0L));
}

TEST(IonProfile, SatisfiesTheEquationBetweenTheStepPoints) {
  // phi'' = phi^(3/2) / sqrt(x), with phi'' from central differences of phi'.
  for (long double n : {1.0L, 13.0L, 26.0L}) {
    const IonSolution solution = SolveIon(26.0L, n);
    const IonProfile& profile = solution.profile;
    const long double end = std::isinf(profile.X0()) ? 200.0L : profile.X0();
    for (int i = 1; i < 400; ++i) {
      const long double x = end * static_cast<long double>(i) / 400.0L;
      const long double h = 1e-5L * std::fmin(x, end - x + 1e-3L);
      const long double second = (profile.Slope(x + h) - profile.Slope(x - h)) / (2.0L * h);
      const long double phi = profile.Phi(x);
      const long double expected = phi * std::sqrt(phi) / std::sqrt(x);
      EXPECT_LT(std::fabs(second - expected), 1e-8L * std::fabs(expected) + 1e-20L)
          << "N=" << n << " x=" << x;
      // phi' is the derivative of phi.
      const long double first = (profile.Phi(x + h) - profile.Phi(x - h)) / (2.0L * h);
      EXPECT_LT(std::fabs(first - profile.Slope(x)), 1e-8L * std::fabs(profile.Slope(x)))
          << "N=" << n << " x=" << x;
    }
  }
}

TEST(IonProfile, ElectronsInsideGrowWithTheDensity) {
  // d(electrons inside)/dx = Z phi^(3/2) x^(1/2).
  const IonSolution solution = SolveIon(26.0L, 18.0L);
  const IonProfile& profile = solution.profile;
  const long double x0 = profile.X0();
  for (int i = 1; i < 100; ++i) {
    const long double x = x0 * static_cast<long double>(i) / 100.0L;
    const long double h = 1e-6L * x;
    const long double rate =
        (profile.ElectronsInside(x + h) - profile.ElectronsInside(x - h)) / (2.0L * h);
    const long double phi = profile.Phi(x);
    const long double expected = 26.0L * phi * std::sqrt(phi) * std::sqrt(x);
    EXPECT_LT(std::fabs(rate - expected), 1e-8L * expected) << x;
  }
}

}  // namespace
}  // namespace tfion
