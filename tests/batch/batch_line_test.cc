// Batch lines: which lines are ions, which carry nothing, and the exact
// reason each kind of bad line is refused with.
#include "batch/batch_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tfion {
namespace {

// Checks ParseBatchLine on single lines, with no splitter involved. Tables pair a line with the
// result it must give: IonRow holds the expected Z and N, BadRow the exact refusal text. The
// parser answers through the kind, and the tests look at the ion only for kIon and at the reason
// for kBad. Further tests cover rounding at the last bit of a long double, lines that carry
// nothing, and the shortening of long quoted text.
struct IonRow {
  std::string line;
  long double z;
  long double n;
};

TEST(BatchLineTest, ReadsTheTwoNumbersWhateverSeparatesThem) {
  const std::vector<IonRow> rows = {
      {"10 9", 10, 9},
      {"10\t9", 10, 9},
      {"  10    9  ", 10, 9},
      {"10,9", 10, 9},
      {"10 , 9", 10, 9},
      {"10,\t9", 10, 9},
      {"10 9\r", 10, 9},
      {"10 9 # neon, one electron gone", 10, 9},
      {"92,92#uranium", 92, 92},
      {"+10 9.5", 10, 9.5L},
      {"1e1 .9e1", 10, 9},
      {"10. 5.", 10, 5},
      {"0.5 0.25", 0.5L, 0.25L},
      {"120 1E-3", 120, 0.001L},
      {"1 1", 1, 1},
  };
  for (const IonRow& row : rows) {
    const BatchLine parsed = ParseBatchLine(row.line);
    // Stops at the first line that is not an ion and prints the parser's reason, since z and n
    // would mean nothing then.
    ASSERT_EQ(parsed.kind, BatchLine::Kind::kIon) << row.line << ": " << parsed.reason;
    // Exact comparison works because each expected value is either exact in binary, such as 9, or
    // written with the L suffix, so 0.001L is rounded as a long double, just as the parsed text
    // must be.
    EXPECT_EQ(parsed.ion.z, row.z) << row.line;
    EXPECT_EQ(parsed.ion.n, row.n) << row.line;
  }
}

TEST(BatchLineTest, TakesNumbersToFullExtendedPrecision) {
  const BatchLine parsed = ParseBatchLine("10 9.0000000000000000001");
  ASSERT_EQ(parsed.kind, BatchLine::Kind::kIon);
  // Long doubles near 9 are 2^-60 (about 8.7e-19) apart: 9 + 1e-19 is less
  // than half a unit above 9, and 9 + 1e-18 is nearest to one unit above.
  EXPECT_EQ(parsed.ion.n, 9.0L);
  const BatchLine finer = ParseBatchLine("10 9.000000000000000001");
  // This needs a 64-bit significand: 9 lies between 2^3 and 2^4, so the step is 2^(3-63) = 2^-60.
  // Parsing through a double, whose step there is 2^-49, would give 9 for both inputs.
  EXPECT_EQ(finer.ion.n, 9.0L + 0x1p-60L);
}

TEST(BatchLineTest, BlankAndCommentLinesCarryNothing) {
  // "#10 9" shows that the comment is cut off before the fields are counted, and "\r" that a lone
  // carriage return counts as blank.
  for (const char* line :
       {"", " ", "\t\t", "\r", "# a comment", "   # indented comment", "#10 9", "#"}) {
    EXPECT_EQ(ParseBatchLine(line).kind, BatchLine::Kind::kEmpty) << '"' << line << '"';
  }
}

// An empty reason marks a line that must be accepted as an ion.
struct BadRow {
  std::string line;
  std::string reason;
};

TEST(BatchLineTest, EveryKindOfBadLineSaysWhy) {
  const std::string exceeds = "N must not exceed Z (the model has no bound negative ion)";
  // Several rows fix which check comes first. "1e-5000 1e-5000" blames Z, as a line gets one
  // reason and Z is tested before N. A nonzero number that rounds to 0 is called too small, not
  // "must be greater than 0", and 1e5000 overflows and is refused as not finite. "10
  // 10.000000000000000001" is one long double step above 10; rounded to double it would equal Z
  // and pass. The NUL row passes its length of 5, because a plain C string would end at the NUL
  // and read as a good "10 9".
  const std::vector<BadRow> rows = {
      {"10", "expected two numbers, Z and N; found one"},
      {"10 9 8", "expected two numbers, Z and N; found 3 fields"},
      {"10,9,8", "expected two numbers, Z and N; found 3 fields"},
      {"10 9 # ok", ""},
      {",9", "nothing before the first comma"},
      {"10,", "nothing after the last comma"},
      {"10,,9", "nothing between two commas"},
      {"10 , , 9", "nothing between two commas"},
      {"ten 9", "Z is not a number: 'ten'"},
      {"10 nine", "N is not a number: 'nine'"},
      {"10 9x", "N is not a number: '9x'"},
      {"10;9", "expected two numbers, Z and N; found one"},
      {"0x10 9", "Z is not a number: '0x10'"},
      {"10 1e", "N is not a number: '1e'"},
      {"10 .", "N is not a number: '.'"},
      {"10 +-9", "N is not a number: '+-9'"},
      {"10 ++9", "N is not a number: '++9'"},
      {"10 --9", "N is not a number: '--9'"},
      {"inf 9", "Z must be a finite number"},
      {"10 nan", "N must be a finite number"},
      {"-inf 9", "Z must be a finite number"},
      {"1e5000 9", "Z must be a finite number"},
      {"10 1e-5000",
       "N is too small: 1e-5000 rounds to 0 (the smallest extended number is "
       "about 3.6e-4951)"},
      {"1e-5000 1e-5000",
       "Z is too small: 1e-5000 rounds to 0 (the smallest extended number "
       "is about 3.6e-4951)"},
      {"0 0", "Z must be greater than 0"},
      {"-10 9", "Z must be greater than 0"},
      {"10 0", "N must be greater than 0"},
      {"10 -1", "N must be greater than 0"},
      {"10 11", exceeds},
      {"10 10.5", exceeds},
      {"10 10.000000000000000001", exceeds},
      {"10 9\x01", "N is not a number: '9\\x01'"},
      {std::string("10 9\0", 5), "the line holds a NUL byte"},
      {"10 \"9\"", "N is not a number: '\"9\"'"},
      {"10 '9'", "N is not a number: '\\'9\\''"},
      {"10 9\xC3\xA9", "N is not a number: '9\\xC3\\xA9'"},
  };
  for (const BadRow& row : rows) {
    const BatchLine parsed = ParseBatchLine(row.line);
    if (row.reason.empty()) {
      EXPECT_EQ(parsed.kind, BatchLine::Kind::kIon) << row.line;
      continue;
    }
    EXPECT_EQ(parsed.kind, BatchLine::Kind::kBad) << row.line;
    EXPECT_EQ(parsed.reason, row.reason) << row.line;
  }
}

TEST(BatchLineTest, QuotesALongNumberShortly) {
  // The field is 101 bytes long; the quote keeps the first 40, and the dots stand after the
  // closing quote to show the cut.
  const BatchLine parsed = ParseBatchLine("10 " + std::string(100, '7') + "z");
  EXPECT_EQ(parsed.reason, "N is not a number: '" + std::string(40, '7') + "'...");
}

}  // namespace
}  // namespace tfion
