// The error estimate each solution reports, against the same ion solved at a
// much tighter setting (higher order, smaller steps, a longer boundary series
// used over a shorter reach): the difference must stay inside the estimate.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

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

// One ion at the normal and at the tight setting.
struct BothWays {
  IonQuantities normal, tight;
  bool solved = false;  // at both settings
};

BothWays SolveBothWays(long double z, long double n) {
  const IonSolution normal = SolveIon(z, n);
  const IonSolution tight = SolveIon(z, n, Tight());
  return {normal.quantities, tight.quantities,
          normal.status == SolveStatus::kSolved && tight.status == SolveStatus::kSolved};
}

TEST(ErrorEstimate, BoundsTheDifferenceFromAMuchTighterSolution) {
  for (long double z : {1.0L, 26.0L, 120.0L}) {
    for (long double q : {0.0L, 0.001L, 0.003L, 0.01L, 0.03L, 0.1L, 0.25L, 0.5L, 0.75L, 0.9L, 0.97L,
                          0.99L, 0.997L, 0.999L}) {
      const long double n = z * (1.0L - q);
      SCOPED_TRACE(::testing::Message() << "Z=" << z << " q=" << q);
      const BothWays ion = SolveBothWays(z, n);
      ASSERT_TRUE(ion.solved);
      const IonQuantities& a = ion.normal;
      const IonQuantities& b = ion.tight;
      if (q > 0.0L) ExpectWithinEstimate(a.x0, b.x0, a.error.x0, "x0");
      ExpectWithinEstimate(a.slope0, b.slope0, a.error.slope0, "-phi'(0)");
      ExpectWithinEstimate(a.electrons, b.electrons, a.error.electrons, "electrons");
      ExpectWithinEstimate(a.meanRadius, b.meanRadius, a.error.meanRadius, "<r>");
      ExpectWithinEstimate(a.energy, b.energy, a.error.energy, "E");
    }
  }
}

TEST(ErrorEstimate, HoldsOverTheReadmesGridOfIons) {
  // Z = 1, 10, 26, 54, 92, 120 with q = 0 and 201 values of q from 0.001 to
  // 0.999, evenly spaced in ln(q / (1 - q)). Prints the README's accuracy
  // table: the largest relative differences from the tight solution (the
  // electron count against N itself) and the largest estimates.
  const char* names[] = {"x0", "-φ'(0)", "electron count (against N itself)", "<r>", "E"};
  long double difference[5] = {}, estimate[5] = {};
  const long double low = std::log(0.001L / 0.999L);
  for (long double z : {1.0L, 10.0L, 26.0L, 54.0L, 92.0L, 120.0L}) {
    for (int k = -1; k <= 200; ++k) {
      const long double t = low * (1.0L - static_cast<long double>(k) / 100.0L);
      const long double q = k < 0 ? 0.0L : 1.0L / (1.0L + std::exp(-t));
      const long double n = k < 0 ? z : z * (1.0L - q);
      SCOPED_TRACE(::testing::Message() << "Z=" << z << " q=" << q);
      const BothWays ion = SolveBothWays(z, n);
      ASSERT_TRUE(ion.solved);
      const IonQuantities& a = ion.normal;
      const IonQuantities& b = ion.tight;
      const long double values[5][3] = {{a.x0, b.x0, a.error.x0},
                                        {a.slope0, b.slope0, a.error.slope0},
                                        {a.electrons, n, a.error.electrons},
                                        {a.meanRadius, b.meanRadius, a.error.meanRadius},
                                        {a.energy, b.energy, a.error.energy}};
      for (int m = k < 0 ? 1 : 0; m < 5; ++m) {
        const long double error = std::fabs(values[m][0] - values[m][1]) / std::fabs(values[m][1]);
        EXPECT_LE(error, values[m][2]) << names[m];
        difference[m] = std::fmax(difference[m], error);
        estimate[m] = std::fmax(estimate[m], values[m][2]);
      }
    }
  }
  for (int m = 0; m < 5; ++m) {
    std::printf("| %s | %.1Le | %.1Le |\n", names[m], difference[m], estimate[m]);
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
