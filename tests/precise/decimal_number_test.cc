// Z and N as typed: decimal numbers read exactly as digits and a power of
// ten (or as the nearest extended value), words for infinity and NaN, texts
// that are no number, positive numbers too small for the extended range,
// the normal form the reports echo, and the exact comparison and difference.
#include "precise/decimal_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "support/decimal_of.h"

namespace tfion {
namespace {

Decimal Read(const std::string& text) { return testing::DecimalOf(text); }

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

TEST(DecimalNumber, KeepsEveryDigitTypedAsDigitsAndAPowerOfTen) {
  const struct {
    const char* text;
    bool negative;
    const char* digits;
    std::int64_t exponent;
  } cases[] = {
      {"26", false, "26", 0},
      {"0.999999", false, "999999", -6},
      {"25.999974", false, "25999974", -6},
      {"+0120.500", false, "1205", -1},
      {"-1e400", true, "1", 400},
      {"1.00000000000000000003e+400", false, "100000000000000000003", 380},
      {"1e-100001", false, "1", -100001},
      {"5.", false, "5", 0},
      {".25E2", false, "25", 0},
      {"1000", false, "1", 3},
      {"0.000", false, "", 0},
      {"-0", false, "", 0},
      // Exponents past any range are held at the limit.
      {"1e99999999999999999999999", false, "1", kDecimalExponentLimit},
      {"12e-99999999999999999999999", false, "12", -kDecimalExponentLimit},
  };
  for (const auto& c : cases) {
    const Decimal value = Read(c.text);
    EXPECT_EQ(value.kind, Decimal::Kind::kFinite) << c.text;
    EXPECT_EQ(value.negative, c.negative) << c.text;
    EXPECT_EQ(value.digits, c.digits) << c.text;
    EXPECT_EQ(value.exponent, c.exponent) << c.text;
  }
  EXPECT_EQ(Read("-Infinity").kind, Decimal::Kind::kInfinite);
  EXPECT_TRUE(Read("-Infinity").negative);
  EXPECT_EQ(Read("nan").kind, Decimal::Kind::kNaN);
  Decimal value;
  for (const char* text : {"", "e5", "1e", "1e+", "1.2.3", "0x10", " 1", "1 ", "--1", "1e5.5"}) {
    EXPECT_FALSE(ParseDecimal(std::string_view(text), &value)) << text;
  }
}

TEST(DecimalNumber, TheNormalFormIsTheShorterExactText) {
  const struct {
    const char* typed;
    const char* normal;
  } cases[] = {
      {"26", "26"},
      {"+026.000", "26"},
      {"0.999999", "0.999999"},
      {"99.9000000000000000014", "99.9000000000000000014"},
      {"1e400", "1e+400"},
      {"1.00000000000000000003e+400", "1.00000000000000000003e+400"},
      {"1e-100001", "1e-100001"},
      {"120", "120"},
      {"1000", "1000"},
      {"10000", "10000"},   // as long as 1e+04: the plain form
      {"100000", "1e+05"},  // shorter than 100000
      {"1.5e3", "1500"},
      {"0.001", "0.001"},  // as long as 1e-03
      {"0.0001", "1e-04"},
      {"0.00001", "1e-05"},
      {"0.000015", "1.5e-05"},
      {"0.0012345", "0.0012345"},
      {".5", "0.5"},
      {"-2.50", "-2.5"},
      {"12345678901234567890123", "12345678901234567890123"},
      {"0", "0"},
      {"-0.0", "0"},
      {"-inf", "-inf"},
      {"Infinity", "inf"},
      {"NaN", "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalText(Read(c.typed)), c.normal) << c.typed;
}

TEST(DecimalNumber, ComparesAndSubtractsExactlyHoweverLongTheDigits) {
  const struct {
    const char* a;
    const char* b;
    int order;
    const char* difference;  // a - b in the normal form
  } cases[] = {
      {"26", "25.999974", 1, "2.6e-05"},
      {"1", "0.999999", 1, "1e-06"},
      {"1", "1.00000000000000000000001", -1, "-1e-23"},
      {"26", "2.6e1", 0, "0"},
      {"-3", "2", -1, "-5"},
      {"3", "-2.5", 1, "5.5"},
      {"-3", "-2.5", -1, "-0.5"},
      {"0", "7", -1, "-7"},
      {"7", "0", 1, "7"},
      {"0.1", "0.10", 0, "0"},
  };
  for (const auto& c : cases) {
    const Decimal a = Read(c.a);
    const Decimal b = Read(c.b);
    EXPECT_EQ(CompareDecimals(a, b), c.order) << c.a << " " << c.b;
    EXPECT_EQ(CompareDecimals(b, a), -c.order) << c.a << " " << c.b;
    EXPECT_EQ(NormalText(SubtractDecimals(a, b)), c.difference) << c.a << " - " << c.b;
  }
  // 10^400 - 100 + 0.1: 398 nines, two zeros and the tenth, every digit kept.
  EXPECT_EQ(NormalText(SubtractDecimals(Read("1e400"), Read("99.9"))),
            std::string(398, '9') + "00.1");
  EXPECT_EQ(NormalText(SubtractDecimals(Read("1e-30"), Read("1e-31"))), "9e-31");
}

TEST(DecimalNumber, APositiveNumberBelowTheExtendedRangeIsTooSmallNotZero) {
  const std::string small = " rounds to 0 (the smallest extended number is about 3.6e-4951)";
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"1e-100001", "N is too small: 1e-100001" + small},
      {"+0.0001e-4947", "N is too small: +0.0001e-4947" + small},
      {"1e-4951", "N is too small: 1e-4951" + small},  // below half the smallest value
      {"2e-4951", ""},                                 // rounds up to the smallest value, 3.6e-4951
      {"1e-4940", ""},                                 // subnormal, but not 0
      {"0", ""},  // zero itself is refused by the ion checks as not above 0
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
