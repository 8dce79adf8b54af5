// The error estimate each solution reports, against the same ion solved at a
// much tighter setting (higher order, smaller steps, a longer boundary series
// used over a shorter reach): the difference must stay inside the estimate.
#include <gtest/gtest.h>

#include <cmath>

#include "precise/solve_ion.h"

namespace tfion {
namespace {

SolveSettings Tight() {
  SolveSettings tight;
  tight.taylorOrder = 34;
  tight.stepTolerance = 1e-28L;
  tight.boundaryTerms = 80;
  tight.boundaryReach = 0.25L;
  tight.residualTolerance = 1e-20L;
  return tight;
}

void ExpectWithinEstimate(long double value, long double tight, long double estimate,
                          const char* name) {
  const long double error = std::fabs(value - tight) / std::fabs(tight);
  EXPECT_LE(error, estimate) << name;
  // An estimate is of use only when it is not wildly pessimistic either.
  EXPECT_LT(estimate, 1e-16L) << name;
}

TEST(ErrorEstimate, BoundsTheDifferenceFromAMuchTighterSolution) {
  for (long double z : {1.0L, 26.0L, 120.0L}) {
    for (long double q : {0.0L, 0.001L, 0.003L, 0.01L, 0.03L, 0.1L, 0.25L, 0.5L, 0.75L, 0.9L,
                          0.97L, 0.99L, 0.997L, 0.999L}) {
      const long double n = z * (1.0L - q);
      const IonSolution normal = SolveIon(z, n);
      const IonSolution tight = SolveIon(z, n, Tight());
      ASSERT_EQ(normal.status, SolveStatus::kSolved);
      ASSERT_EQ(tight.status, SolveStatus::kSolved);
      const IonQuantities& a = normal.quantities;
      const IonQuantities& b = tight.quantities;
      SCOPED_TRACE(::testing::Message() << "Z=" << z << " q=" << q);
      if (q > 0.0L) ExpectWithinEstimate(a.x0, b.x0, a.error.x0, "x0");
      ExpectWithinEstimate(a.slope0, b.slope0, a.error.slope0, "-phi'(0)");
      ExpectWithinEstimate(a.electrons, b.electrons, a.error.electrons, "electrons");
      ExpectWithinEstimate(a.meanRadius, b.meanRadius, a.error.meanRadius, "<r>");
      ExpectWithinEstimate(a.energy, b.energy, a.error.energy, "E");
    }
  }
}

TEST(ErrorEstimate, TheElectronCountEstimateBoundsItsDistanceFromN) {
  // The exact count is N itself: an independent truth for this quantity.
  for (long double q : {0.0L, 0.001L, 0.01L, 0.2L, 0.6L, 0.95L, 0.999L}) {
    const long double z = 54.0L;
    const long double n = z * (1.0L - q);
    const IonQuantities ion = SolveIon(z, n).quantities;
    EXPECT_LE(std::fabs(ion.electrons - n) / n, ion.error.electrons) << q;
  }
}

}  // namespace
}  // namespace tfion
