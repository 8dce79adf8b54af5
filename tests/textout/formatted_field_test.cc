// Formatted numeric fields: the row-number field and the value field of the
// results table, whole rows, and the value field against the exact reference.
#include "textout/formatted_field.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "support/memory_channel.h"
#include "textout/decimal_reference.h"

namespace tfion {
namespace {

using testing::MemoryChannel;

// Checks formatted output at two levels: complete print requests captured as bytes in a memory
// channel, and the parsing and writing of one field called directly. Tables of values and expected
// texts pin the rounding, sign, overflow and exponent rules. The last test then compares random
// singles with a reference that works on exact decimal digits, so it shares no arithmetic with the
// writer.
struct Case {
  float value;
  const char* text;
};

// Each call gets a new channel, so the text always starts at column 0 and nothing carries over
// from an earlier case.
std::string Written(std::string_view format, std::vector<float> values,
                    ItemSeparator last = ItemSeparator::Join) {
  MemoryChannel channel;
  PrintFormatted(channel, format, values, last);
  return channel.bytes;
}

// Ties move away from zero (2.5 gives 3, -2.5 gives -3), while .49999997 must not be pushed up to
// 1 on the way. The sign takes one of the five positions, so -9999 just fits and -99999 overflows
// with a leading %. A negative value that rounds to zero keeps its minus, as -.3 shows.
TEST(PrintFormatted, RowNumberFieldRoundsHalfAwayAndRightAligns) {
  const Case cases[] = {
      {1.0f, "    1"},       {12.0f, "   12"},       {500.0f, "  500"},   {16383.0f, "16383"},
      {99999.0f, "99999"},   {2.5f, "    3"},        {.4f, "    0"},      {-7.0f, "   -7"},
      {-.3f, "   -0"},       {123456.0f, "%123456"}, {.5f, "    1"},      {-2.5f, "   -3"},
      {.49999997f, "    0"}, {-99999.0f, "%-99999"}, {-9999.0f, "-9999"}, {0.0f, "    0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Written("#####", {c.value}), c.text) << c.value;
}

TEST(PrintFormatted, RowNumberFieldOverflowsWithTheWholeInteger) {
  // Beyond 9 characters the same overflow form goes on with every digit of
  // the single's exact whole value.
  EXPECT_EQ(Written("#####", {123456789.0f}), "%123456792");
  // 1e10 is 2^10 * 5^10 and 5^10 fits in 24 bits, so this single is exact and its digits end in
  // true zeros.
  EXPECT_EQ(Written("#####", {-1e10f}), "%-10000000000");
  EXPECT_EQ(Written("#####", {std::numeric_limits<float>::max()}),
            "%340282346638528859811704183484516925440");
}

// One of the three integer positions is kept for the sign, which leaves two digits before the
// point and two after. For 123.456 the four digits are 1235 and the point lies after the third, so
// the exponent is 3 - 2 = 1. Rounding can carry into a new digit: 99.996 becomes 1000 and gives
// 10.00E+01. Negative zero is written without a minus.
TEST(PrintFormatted, ValueFieldWritesFourDigitsWithBothIntegerPositions) {
  const Case cases[] = {
      {1.0f, "  10.00E-01"},
      {-1.0f, " -10.00E-01"},
      {0.0f, "   0.00E+00"},
      {.5f, "  50.00E-02"},
      {12.0f, "  12.00E+00"},
      {3.141592f, "  31.42E-01"},
      {.88534f, "  88.53E-02"},
      {123.456f, "  12.35E+01"},
      {1234.5f, "  12.35E+02"},
      {99.996f, "  10.00E+01"},
      {.001f, "  10.00E-04"},
      {1E-7f, "  10.00E-08"},
      {-.0625f, " -62.50E-03"},
      {6.02E+23f, "  60.20E+22"},
      {-12.5f, " -12.50E+00"},
      {-0.0f, "   0.00E+00"},
      {std::numeric_limits<float>::denorm_min(), "  14.01E-46"},
      {std::numeric_limits<float>::max(), "  34.03E+37"},
  };
  for (const Case& c : cases) EXPECT_EQ(Written(" ###.##^^^^", {c.value}), c.text) << c.value;
}

TEST(PrintFormatted, ValueFieldExponentsStayTwoDigitsAtTheWidestField) {
  // The most integer positions a field writes in full (32, then one for the
  // sign's place) on the extreme singles: the exponents reach -76 and +7,
  // still two digits. 2^-149 = 1.40129846432...E-45.
  const std::string manyPositions = "#################################.##^^^^";
  // The value is 0.14012984...E-44, so 32 integer digits bring the exponent to -44 - 32 = -76.
  // Nine significant digits are written and zeros fill the rest.
  EXPECT_EQ(Written(manyPositions, {std::numeric_limits<float>::denorm_min()}),
            " 14012984600000000000000000000000.00E-76");
  EXPECT_EQ(Written(manyPositions, {std::numeric_limits<float>::max()}),
            " 34028234700000000000000000000000.00E+07");
  // One position, the sign's: no integer digit, the exponent is the point.
  EXPECT_EQ(Written("#.####^^^^", {std::numeric_limits<float>::max()}), " .3403E+39");
  EXPECT_EQ(Written("#.####^^^^", {std::numeric_limits<float>::denorm_min()}), " .1401E-44");
}

// The first request joins, so the second goes on along the same line; the row is 5 + 5 * 11 = 60
// characters and one line end.
TEST(PrintFormatted, WritesAWholeTableRowInTwoRequests) {
  MemoryChannel channel;
  PrintFormatted(channel, "#####", std::vector<float>{12.0f}, ItemSeparator::Join);
  PrintFormatted(channel, " ###.##^^^^",
                 std::vector<float>{.12f, .8765432f, .0531f, 1234.5f, -12.5f},
                 ItemSeparator::EndLine);
  EXPECT_EQ(channel.bytes, "   12  12.00E-02  87.65E-02  53.10E-03  12.35E+02 -12.50E+00\r\n");
}

TEST(PrintFormatted, StartsTheFormatAgainForEachValueAndEndsOnlyTheLast) {
  MemoryChannel channel;
  PrintFormatted(channel, " ###.##^^^^", std::vector<float>{1, 2, 3, 4, 5}, ItemSeparator::Join);
  EXPECT_EQ(channel.bytes.size(), 55u);
  EXPECT_EQ(channel.Column(), 55);
  EXPECT_EQ(channel.bytes.find('\r'), std::string::npos);
  // Literals after the field are written after every value too.
  EXPECT_EQ(Written("<##>", {1, 22}, ItemSeparator::EndLine), "< 1><22>\r\n");
  // With no values nothing is written, not even the requested line end.
  EXPECT_EQ(Written("#####", {}, ItemSeparator::EndLine), "");
}

// integerPositions counts each # before the point, including the one the sign will take, so "
// ###.##^^^^" gives 3 and not 2.
TEST(ReadFieldFormat, SplitsLiteralsAndTheField) {
  const FieldFormat row = ReadFieldFormat("#####");
  EXPECT_EQ(row.before, "");
  EXPECT_EQ(row.integerPositions, 5);
  EXPECT_FALSE(row.point);
  EXPECT_FALSE(row.exponent);
  const FieldFormat value = ReadFieldFormat(" ###.##^^^^");
  EXPECT_EQ(value.before, " ");
  EXPECT_EQ(value.integerPositions, 3);
  EXPECT_TRUE(value.point);
  EXPECT_EQ(value.decimalPlaces, 2);
  EXPECT_TRUE(value.exponent);
  EXPECT_EQ(value.after, "");
}

TEST(PrintFormatted, ValueFieldAgreesWithTheExactReferenceOnRandomSingles) {
  const FieldFormat format = ReadFieldFormat(" ###.##^^^^");
  // A fixed seed gives the same singles on each run, so a reported difference can be reproduced.
  std::mt19937 random(16383);
  int differences = 0;
  for (int n = 0; n < 200000; ++n) {
    const auto bits = static_cast<std::uint32_t>(random());
    // Exponent bits all set mean an infinity or a NaN, which have no digits for the reference to
    // round.
    if ((bits >> 23 & 0xFF) == 0xFF) continue;
    const float value = std::bit_cast<float>(bits);
    char text[kFieldTextCapacity];
    const std::string actual(text, WriteField(format, value, text));
    const std::string expected = testing::ReferenceExponentField(value);
    // The counter goes up on each mismatch, but only the first ten are printed, so a broad failure
    // stays readable and the total is still exact.
    if (actual != expected && ++differences <= 10) {
      ADD_FAILURE() << "bits 0x" << std::hex << bits << ": got \"" << actual << "\", want \""
                    << expected << "\"";
    }
  }
  EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace tfion
