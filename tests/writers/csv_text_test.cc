// CSV text: RFC 4180 quoting, and numbers with 17 significant digits of the
// extended value, checked against exact strings and against the C library's
// own "%.17Lg" over a sweep of values.
#include "writers/csv_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace tfion {
namespace {

TEST(CsvTextTest, QuotesOnlyTheFieldsThatNeedIt) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"plain", "plain"},
      {"r (bohr)", "r (bohr)"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {"semi;colon", "semi;colon"},
      {" padded ", " padded "},
  };
  for (const auto& [field, expected] : rows) EXPECT_EQ(CsvField(field), expected) << field;
  EXPECT_EQ(CsvRow({"Z", "N", "note, with comma"}), "Z,N,\"note, with comma\"\n");
  EXPECT_EQ(CsvRow({}), "\n");
}

TEST(CsvTextTest, NumbersHaveSeventeenSignificantDigitsOfTheExtendedValue) {
  const std::vector<std::pair<long double, std::string>> rows = {
      {0, "0"},
      {-0.0L, "-0"},
      {0.5L, "0.5"},
      {10, "10"},
      {0.1L, "0.1"},  // the long double nearest 0.1 is 0.1 to 19 digits
      {1.588071022611375312718684509L, "1.5880710226113753"},
      {-0.7687000000000000001L, "-0.7687"},
      {0.1234567890123456789L, "0.12345678901234568"},
      {2.5e-5L, "2.5e-05"},
      {1.0L / 3, "0.33333333333333333"},
      {123456789012345678.0L, "1.2345678901234568e+17"},
      {std::numeric_limits<long double>::infinity(), "inf"},
      {-std::numeric_limits<long double>::infinity(), "-inf"},
      {std::numeric_limits<long double>::quiet_NaN(), "nan"},
  };
  for (const auto& [value, expected] : rows) EXPECT_EQ(CsvNumber(value), expected);
  // Rounded once from the extended value: narrowing to double first would
  // give 0.10000000000000001.
  EXPECT_EQ(CsvNumber(static_cast<long double>(0.1)), "0.10000000000000001");
}

TEST(CsvTextTest, NumbersAgreeWithTheCLibraryOverASweep) {
  std::mt19937_64 random(16);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> exponent(-40, 40);
  for (int k = 0; k < 20000; ++k) {
    const long double value = static_cast<long double>(mantissa(random)) *
                              std::pow(10.0L, exponent(random)) * (k % 2 == 0 ? 1 : -1) *
                              (1 + 0x1p-60L * (k % 7));
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.17Lg", value);
    ASSERT_EQ(CsvNumber(value), expected) << k;
  }
}

}  // namespace
}  // namespace tfion
