// Z and N as typed: decimal numbers read as the nearest extended value,
// words for infinity and NaN, and texts that are no number.
#include "precise/decimal_number.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tfion {
namespace {

TEST(DecimalNumber, DecimalsAreReadExactlyAsTheNearestExtendedValue) {
  long double value = 0.0L;
  ASSERT_TRUE(ParseDecimal("0.1", &value));
  EXPECT_EQ(value, 0.1L);
  ASSERT_TRUE(ParseDecimal("-2.5e-3", &value));
  EXPECT_EQ(value, -2.5e-3L);
  ASSERT_TRUE(ParseDecimal("inf", &value));
  EXPECT_TRUE(std::isinf(value));
  EXPECT_FALSE(ParseDecimal("1,5", &value));
  EXPECT_FALSE(ParseDecimal(".", &value));
  EXPECT_FALSE(ParseDecimal("+", &value));
}

}  // namespace
}  // namespace tfion
