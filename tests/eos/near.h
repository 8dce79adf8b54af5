// One comparison for the tests of the equation of state's curves: two long
// doubles within an absolute tolerance, kept in extended precision (gtest's
// EXPECT_NEAR takes doubles) and both values printed in full when it fails.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace tfion::testing {

inline ::testing::AssertionResult Near(long double actual, long double expected,
                                       long double tolerance) {
  if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  char text[160];
  std::snprintf(text, sizeof text, "%.21Lg differs from %.21Lg by %.3Lg, more than %.3Lg", actual,
                expected, std::fabs(actual - expected), tolerance);
  return ::testing::AssertionFailure() << text;
}

}  // namespace tfion::testing
