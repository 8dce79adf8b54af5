// Free-format number text: the table of written forms, the rounding and form
// limits, and a differential check of many singles against an independent
// reference.
#include "textout/free_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "textout/decimal_reference.h"

namespace tfion {
namespace {

// Checks the free number text first against fixed tables, then against a reference that rounds the
// exact decimal digits. The tables cover the choice between plain and exponent form, ties, carries
// and the ends of the single range. The large comparison joins values built to sit beside rounding
// boundaries with random bit patterns, since random ones alone would seldom land there.
struct Case {
  float value;
  const char* text;
};

// The plain form needs at most 7 digits before the point and at most 7 after it, once rounded to 7
// significant digits and stripped of trailing zeros. So .0123456 stays plain with 7 decimals,
// while .01234567 would need 8 and turns to 1.234567E-02. Likewise 1E-7 is plain and 1.5E-7 is
// not.
TEST(FormatFreeNumber, WritesEveryFormOfTheTable) {
  const Case cases[] = {
      {1.0f, " 1"},
      {-1.0f, "-1"},
      {0.0f, " 0"},
      {.5f, " .5"},
      {-.5f, "-.5"},
      {2.5f, " 2.5"},
      {500.0f, " 500"},
      {123456.7f, " 123456.7"},
      {1234567.0f, " 1234567"},
      {9999999.0f, " 9999999"},
      {10000000.0f, " 1E+07"},
      {12345678.0f, " 1.234568E+07"},
      {.1f, " .1"},
      {.05f, " .05"},
      {.1234567f, " .1234567"},
      {.0123456f, " .0123456"},
      {.01234567f, " 1.234567E-02"},
      {.0000012f, " .0000012"},
      {.00000123f, " 1.23E-06"},
      {1E-7f, " .0000001"},
      {1.5E-7f, " 1.5E-07"},
      {3.141592f, " 3.141592"},
      {.88534f, " .88534"},
      {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"},
      {4.0f / 3.0f, " 1.333333"},
      {-273.15f, "-273.15"},
      {1.9999999f, " 2"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFreeNumber(c.value), c.text) << c.value;
}

// 1234566.5 tells the rules apart: half to even would give 1234566, half away from zero gives
// 1234567. 9999999.5f is already 10000000 when it reaches the formatter, because singles from 2^23
// to 2^24 are whole numbers.
TEST(FormatFreeNumber, RoundsTiesAwayFromZeroAndCarriesThroughAllDigits) {
  const Case cases[] = {
      {1234567.5f, " 1234568"}, {1234566.5f, " 1234567"},        {-1234566.5f, "-1234567"},
      {1.99999988f, " 2"},      {9999999.5f, " 1E+07"},          {100.0f, " 100"},
      {2.50f, " 2.5"},          {-12345678.0f, "-1.234568E+07"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFreeNumber(c.value), c.text) << c.value;
}

TEST(FormatFreeNumber, WritesTheExtremeSinglesAndNegativeZero) {
  EXPECT_EQ(FormatFreeNumber(std::numeric_limits<float>::denorm_min()), " 1.401298E-45");
  EXPECT_EQ(FormatFreeNumber(-std::numeric_limits<float>::denorm_min()), "-1.401298E-45");
  EXPECT_EQ(FormatFreeNumber(std::numeric_limits<float>::max()), " 3.402823E+38");
  EXPECT_EQ(FormatFreeNumber(std::numeric_limits<float>::min()), " 1.175494E-38");
  EXPECT_EQ(FormatFreeNumber(-0.0f), " 0");
}

TEST(FormatFreeNumber, WriteFreeNumberFillsABufferWithTheSameText) {
  char text[kFreeNumberMaxLength];
  const std::size_t length = WriteFreeNumber(-1.5E-7f, text);
  // The text is taken by the returned length, so the test does not count on a terminating zero.
  EXPECT_EQ(std::string(text, length), "-1.5E-07");
}

// Values around every decimal boundary where the rounding, the carry or the
// choice of form changes, a step or two either side, over all decades.
std::vector<float> EdgeValues() {
  std::vector<float> values;
  const char* mantissas[] = {"1", "9.9999995", "9.999999",  "1.0000005", "1.2345675",
                             "5", "9.9999999", "1.1111115", "4.9999995", "1.5"};
  // The range goes past both ends on purpose: 1e-46 reads as zero and 9.9999995e-46 as the
  // smallest subnormal, while 5e38 reads as infinity and is skipped.
  for (int decade = -46; decade <= 38; ++decade) {
    for (const char* mantissa : mantissas) {
      const std::string text = std::string(mantissa) + "e" + std::to_string(decade);
      float value = std::strtof(text.c_str(), nullptr);
      if (!std::isfinite(value)) continue;
      // Three steps down and then seven values going up give three neighbours on each side of the
      // boundary. At zero the downward steps stay at zero, so the values run from there upwards.
      for (int step = 0; step < 3; ++step) value = std::nextafter(value, 0.0f);
      for (int step = 0; step < 7; ++step) {
        values.push_back(value);
        value = std::nextafter(value, std::numeric_limits<float>::infinity());
      }
    }
  }
  // Exponent 0 covers zero and the subnormals; 255 is left out because it holds infinities and
  // NaNs.
  for (std::uint32_t biased = 0; biased < 255; ++biased) {  // every binary exponent
    for (std::uint32_t fraction : {0u, 1u, 2u, 0x400000u, 0x7FFFFEu, 0x7FFFFFu}) {
      values.push_back(std::bit_cast<float>(biased << 23 | fraction));
    }
  }
  // The loop stops below 2^23, from where a single can no longer hold the half.
  for (int whole = 1000000; whole < 8388608; whole += 997) {  // exact 8-digit ties
    values.push_back(static_cast<float>(whole) + 0.5f);
  }
  return values;
}

// The smaller count keeps the slower address-sanitizer build short. The __has_feature test is
// nested because a preprocessor that lacks it could not parse the call within the #elif itself.
int RandomCount() {
#if defined(__SANITIZE_ADDRESS__)
  return 200000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return 200000;
#else
  return 1000000;
#endif
#else
  return 1000000;
#endif
}

TEST(FormatFreeNumber, AgreesWithTheExactReferenceOnEdgesAndRandomSingles) {
  std::vector<float> values = EdgeValues();
  std::mt19937 random(20030305);
  const int count = RandomCount();
  // The edge list holds 14856 values, below the 20000 allowed for it, so at least count random
  // ones are added. They also bring in the negative values, since the edges are zero or positive.
  while (static_cast<int>(values.size()) < count + 20000) {
    const auto bits = static_cast<std::uint32_t>(random());
    if ((bits >> 23 & 0xFF) == 0xFF) continue;  // infinities and NaNs never reach output
    values.push_back(std::bit_cast<float>(bits));
  }
  int differences = 0;
  for (float value : values) {
    const std::string expected = testing::ReferenceFreeNumber(value);
    const std::string actual = FormatFreeNumber(value);
    if (actual != expected && ++differences <= 10) {
      ADD_FAILURE() << "bits 0x" << std::hex << std::bit_cast<std::uint32_t>(value) << ": got \""
                    << actual << "\", want \"" << expected << "\"";
    }
  }
  EXPECT_EQ(differences, 0) << "of " << values.size() << " values";
}

}  // namespace
}  // namespace tfion
