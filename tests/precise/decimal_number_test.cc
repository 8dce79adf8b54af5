// Z and N as typed: decimal numbers read as the nearest extended value,
// words for infinity and NaN, texts that are no number, and positive
// numbers too small for the extended range.
#include "precise/decimal_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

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

TEST(DecimalNumber, APositiveNumberBelowTheExtendedRangeIsTooSmallNotZero) {
  const std::string small =
      " rounds to 0 (the smallest extended number is about 3.6e-4951)";
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"1e-100001", "N is too small: 1e-100001" + small},
      {"+0.0001e-4947", "N is too small: +0.0001e-4947" + small},
      {"1e-4951", "N is too small: 1e-4951" + small},  // below half the smallest value
      {"2e-4951", ""},  // rounds up to the smallest value, 3.6e-4951
      {"1e-4940", ""},  // subnormal, but not 0
      {"0", ""},        // zero itself is refused by the ion checks as not above 0
      {"0.000e-100001", ""},
      {"-1e-100001", ""},  // negative: not above 0 either
      {"abc", ""},
      {"inf", ""},
  };
  for (const auto& [text, reason] : rows) EXPECT_EQ(UnderflowReason("N", text), reason) << text;
  // The smallest extended value, 2^-16445 = 3.645e-4951, is what the reason says.
  const long double smallest = std::numeric_limits<long double>::denorm_min();
  EXPECT_NEAR(static_cast<double>(std::pow(10.0L, std::log10(smallest) + 4951.0L)), 3.6, 0.05);
}

}  // namespace
}  // namespace tfion
