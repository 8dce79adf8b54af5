// The critical point found over the van der Waals fluid against its closed
// forms T_c = 8a/27b, rho_c = 1/3b, P_c = a/27b^2, for several a and b, and
// the refusal of a fluid without a loop.
#include "eos/critical_point.h"

#include <gtest/gtest.h>

#include "eos/analytic_eos.h"
#include "eos/near.h"

namespace tfion {
namespace {

TEST(CriticalPoint, VanDerWaalsClosedForms) {
  const struct {
    long double a, b, guess;
  } cases[] = {{1.0L, 1.0L, 0.1L}, {3.0L, 0.5L, 5.0L}, {0.02L, 2.0L, 1e-4L}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.a));
    const auto fluid = [&](long double rho, long double t) {
      return testing::VanDerWaals(c.a, c.b, rho, t);
    };
    const CriticalSolution found = FindCriticalPoint(fluid, c.guess, 1e-4L / c.b, 0.95L / c.b);
    ASSERT_EQ(found.status, SolveStatus::kSolved) << found.reason;
    EXPECT_TRUE(testing::Near(found.temperature / (8.0L * c.a / (27.0L * c.b)), 1.0L, 1e-12L));
    EXPECT_TRUE(testing::Near(found.density / (1.0L / (3.0L * c.b)), 1.0L, 1e-8L));
    EXPECT_TRUE(testing::Near(found.pressure / (c.a / (27.0L * c.b * c.b)), 1.0L, 1e-12L));
  }
}

TEST(CriticalPoint, AFluidWithoutALoopHasNone) {
  const auto gas = [](long double rho, long double t) {
    return testing::VanDerWaals(0.0L, 1.0L, rho, t);  // hard spheres: no attraction
  };
  const CriticalSolution found = FindCriticalPoint(gas, 0.1L, 1e-4L, 0.95L);
  EXPECT_EQ(found.status, SolveStatus::kNoConvergence);
  EXPECT_FALSE(found.reason.empty());
}

}  // namespace
}  // namespace tfion
