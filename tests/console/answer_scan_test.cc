// Answer conversion: tables of answer lines with the value, the position
// after it and the failure message that the number and text syntax give.
#include "console/answer_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tfion {
namespace {

// A failing case names its message; its value and position are not used.
struct NumberCase {
  std::string line;
  float value;
  std::size_t end;
  std::string_view failure = {};
};

constexpr float kFloatMax = std::numeric_limits<float>::max();
constexpr float kFloatTiniest = std::numeric_limits<float>::denorm_min();

const NumberCase kNumberCases[] = {
    // Blanks, sign, point.
    {"", 0.0f, 0},
    {" 7 ", 7.0f, 2},
    {"12,5", 12.0f, 2},
    {"12.5", 12.5f, 4},
    {"1 2", 12.0f, 3},
    {"1 000", 1000.0f, 5},
    {"- 2 . 5", -2.5f, 7},
    {"1\r2", 12.0f, 3},
    {"\t\n+3", 3.0f, 4},
    {"1.5.2", 1.5f, 3},
    {"12abc", 12.0f, 2},
    {"..", 0.0f, 2},
    {"...", 0.0f, 2},
    {".", 0.0f, 1},
    {"-", 0.0f, 1},
    {"+", 0.0f, 1},
    {"- -5", 0.0f, 1},
    {".5", 0.5f, 2},
    {"007.250", 7.25f, 7},
    {"0.1", 0.1f, 3},
    // Exponents.
    {"1e3", 1000.0f, 3},
    {"1E3", 1000.0f, 3},
    {"1d3", 1000.0f, 3},
    {"1 E 3", 1000.0f, 5},
    {"1E", 1.0f, 2},
    {"1E+", 1.0f, 3},
    {"25E-2", 0.25f, 5},
    {"1.5D+1", 15.0f, 6},
    {"1+2", 1.0f, 1},
    {"E3", 0.0f, 2},
    {"0.000001E6", 1.0f, 10},
    // Zero, overflow and the bottom of the single range.
    {"-0", 0.0f, 2},
    {"-0E5", 0.0f, 4},
    {"0E999999", 0.0f, 8},
    {"1E39", 0.0f, 4, kOverflowMessage},
    {"-1E39", 0.0f, 5, kOverflowMessage},
    {"1E400", 0.0f, 5, kOverflowMessage},
    {"1E99999999999", 0.0f, 13, kOverflowMessage},
    {"1.8E308", 0.0f, 7, kOverflowMessage},
    {"1E-50", 0.0f, 5},
    {"1E-99999999999", 0.0f, 14},
    {"3.4028235E38", kFloatMax, 12},
    {"-3.4028235E38", -kFloatMax, 13},
    {"3.4028236E38", 0.0f, 12, kOverflowMessage},
    {"1.4E-45", kFloatTiniest, 7},
    {"1E-46", 0.0f, 5},
    // 18 significant digits are kept; further ones only scale.
    {"123456789012345678901234", 123456789012345678000000.0f, 24},
    {"0.00000000000000000000123456789012345678999", 1.23456789012345678e-21f, 43},
    // Type marks.
    {"5%", 5.0f, 2},
    {"5 %", 5.0f, 3},
    {"-32768%", -32768.0f, 7},
    {"32767%", 32767.0f, 6},
    {"32768%", 0.0f, 6, kTypeMismatchMessage},
    {"2.5%", 0.0f, 4, kTypeMismatchMessage},
    {"2.0%", 0.0f, 4, kTypeMismatchMessage},
    {"2E0%", 0.0f, 4, kTypeMismatchMessage},
    {"%", 0.0f, 1},
    {"2147483647&", 2147483648.0f, 11},
    {"-2147483648&", -2147483648.0f, 12},
    {"2147483648&", 0.0f, 11, kTypeMismatchMessage},
    {"2.5!", 2.5f, 4},
    {"2.5 #", 2.5f, 5},
    {"1E39!", 0.0f, 4, kOverflowMessage},
    // Other bases.
    {"&H10", 16.0f, 4},
    {"&h1f", 31.0f, 4},
    {"&17", 15.0f, 3},
    {"&O17", 15.0f, 4},
    {"&18", 1.0f, 2},
    {"&HFFFF", -1.0f, 6},
    {"&H8000", -32768.0f, 6},
    {"&H7FFF", 32767.0f, 6},
    {"&H10000", 65536.0f, 7},
    {"&HFFFFFFFF", -1.0f, 10},
    {"&H80000000", -2147483648.0f, 10},
    {"&H", 0.0f, 2},
    {"&", 0.0f, 1},
    {"  &H1 0", 1.0f, 5},
    {"&HG", 0.0f, 2},
    {"&H10%", 16.0f, 5},
    {"&H10000%", 0.0f, 8, kTypeMismatchMessage},
    {"&H10000&", 65536.0f, 8},
};

TEST(ScanNumberTest, GivesTheValueAndTheEndOfEveryNumberForm) {
  for (const NumberCase& c : kNumberCases) {
    const NumberScan scan = ScanNumber(c.line);
    EXPECT_EQ(scan.failure, c.failure) << '"' << c.line << '"';
    if (c.failure.empty()) {
      EXPECT_EQ(scan.end, c.end) << '"' << c.line << '"';
      EXPECT_EQ(scan.value, c.value) << '"' << c.line << '"';
      EXPECT_EQ(std::signbit(scan.value), std::signbit(c.value)) << '"' << c.line << '"';
    }
  }
}

// 1 + 2^-24 is the tie between the singles 1 and 1 + 2^-23. These 18 digits
// lie 4.6e-18 above it: far below half a unit of a double at 1 (1.1e-16), so
// the double is the tie itself, and the tie goes to the even single 1. A
// direct rounding to single would give 1 + 2^-23.
TEST(ScanNumberTest, RoundsToDoubleBeforeSingle) {
  EXPECT_EQ(ScanNumber("1.00000005960464478").value, 1.0f);
  EXPECT_EQ(ScanNumber("1.00000005960464500").value, 1.0f + std::ldexp(1.0f, -23));
}

TEST(ScanNumberTest, TakesEveryPowerOfTenThatASingleHolds) {
  for (int exponent = -37; exponent <= 38; ++exponent) {
    const std::string line = "1E" + std::to_string(exponent);
    const float expected = std::stof(line);
    EXPECT_EQ(ScanNumber(line).value, expected) << line;
  }
}

struct TextCase {
  std::string line;
  std::string text;
  std::size_t end;
};

const TextCase kTextCases[] = {
    {"", "", 0},
    {"   ", "", 3},
    {"  s  ", "s", 5},
    {"S", "S", 1},
    {"a,b", "a", 1},
    {" s , x", "s", 3},
    {"Hola Mundo", "Hola Mundo", 10},
    {"\"a, b \"", "a, b ", 7},
    {"  \"x\"y", "x", 5},
    {"\"abc", "abc", 4},
    {"\"\"", "", 2},
    {"res\"x", "res\"x", 5},
};

TEST(ScanTextTest, GivesTheTextAndItsEndQuotedOrPlain) {
  for (const TextCase& c : kTextCases) {
    const TextScan scan = ScanText(c.line);
    EXPECT_EQ(scan.text, c.text) << '"' << c.line << '"';
    EXPECT_EQ(scan.end, c.end) << '"' << c.line << '"';
  }
}

}  // namespace
}  // namespace tfion
