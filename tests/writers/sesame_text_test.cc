// The SESAME text of tables set by hand: each header's columns, words and
// masks worked out character by character from the format's rules (I2, I6,
// I6, I6, 3X, 'r', I9, I9, 1X, I3, 33X, I1; five %15.8E or %22.15E words and
// a five-character mask), the words a two-digit exponent cannot hold, the
// comment's 80-column lines, and the header dates.
#include "writers/sesame_text.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace tfion {
namespace {

// Two densities would be too few for a reader, but the writer writes what it
// is given: 2 x 2 keeps every line of the expected text short to spell out.
SesameTables Small() {
  SesameTables t;
  t.status = Status::kOk;
  t.material = "Al";
  t.z = 13.0L;
  t.molarMass = 26.9815384L;
  t.referenceDensity = 2.6989L;
  t.bulkModulus = 72.2L;
  t.bonding = true;
  t.bondingExponent = 2.5L;
  t.bondingEnergy = 3.25L;
  t.densities = {1.0L, 2.5L};
  t.temperaturesEv = {0.0L, 1.0L};
  t.temperaturesK = {0.0L, 11604.518L};
  const SesameArrays arrays{
      {1.0L, -2.0L, 3.0L, 4.0L}, {5.0L, 6.0L, 7.0L, 8.0L}, {9.0L, 10.0L, 11.0L, -123456.789L}};
  t.total = t.ionCold = t.electron = t.ion = arrays;
  t.cold = {{1.0L, 2.0L}, {3.0L, 4.0L}, {5.0L, 6.0L}};
  t.zstar = {0.1L, 0.0L};
  t.firstHot = 1;
  return t;
}

SesameLayout Layout() {
  SesameLayout layout;
  layout.materialId = 3720;
  layout.date = 10327;
  layout.libraryVersion = "9.9.9";
  return layout;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const std::string kBlanks33(33, ' ');
const std::string kBlankWord(15, ' ');

TEST(SesameText, WritesEachTablesHeaderAndWordsInTheirColumns) {
  const SesameText out = FormatSesame(Small(), Layout());
  ASSERT_EQ(out.error, "");
  const std::vector<std::string> lines = Lines(out.text);
  const std::size_t comment = SesameComment(Small(), Layout()).size();
  ASSERT_EQ(comment % 80, 0u);
  const std::size_t c = comment / 80;  // the comment's lines after its header
  char count[8];
  std::snprintf(count, sizeof count, "%6zu", comment);
  EXPECT_EQ(lines[0],
            " 0  3720   101" + std::string(count) + "   r    10327    10327   1" + kBlanks33 + "0");
  EXPECT_EQ(lines[1 + c], " 1  3720   201     5   r    10327    10327   1" + kBlanks33 + "1");
  EXPECT_EQ(lines[2 + c],
            " 1.30000000E+01 2.69815384E+01 2.69890000E+00 7.22000000E+01 0.00000000E+0011111");
  // 301: NR, NT, R, T, then P, E, F density fastest: 2 + 2 + 2 + 12 = 18 words.
  EXPECT_EQ(lines[3 + c], " 1  3720   301    18   r    10327    10327   1" + kBlanks33 + "1");
  EXPECT_EQ(lines[4 + c],
            " 2.00000000E+00 2.00000000E+00 1.00000000E+00 2.50000000E+00 0.00000000E+0011111");
  EXPECT_EQ(lines[5 + c],
            " 1.16045180E+04 1.00000000E+00-2.00000000E+00 3.00000000E+00 4.00000000E+0011111");
  EXPECT_EQ(lines[6 + c],
            " 5.00000000E+00 6.00000000E+00 7.00000000E+00 8.00000000E+00 9.00000000E+0011111");
  EXPECT_EQ(lines[7 + c],
            " 1.00000000E+01 1.10000000E+01-1.23456789E+05" + kBlankWord + kBlankWord + "11100");
  // 303, 304 and 305 the same, then 306: NT = 1, T = 0, 2 + 2 + 1 + 6 = 11 words.
  EXPECT_EQ(lines[23 + c], " 1  3720   306    11   r    10327    10327   1" + kBlanks33 + "1");
  EXPECT_EQ(lines[24 + c],
            " 2.00000000E+00 1.00000000E+00 1.00000000E+00 2.50000000E+00 0.00000000E+0011111");
  EXPECT_EQ(lines[26 + c], " 6.00000000E+00" + std::string(4 * 15, ' ') + "10000");
  // 601 above T = 0: log10 of 1 and 2.5, of 1 eV, of Z* = 0.1 and of the floor 1e-30.
  EXPECT_EQ(lines[27 + c], " 1  3720   601     7   r    10327    10327   1" + kBlanks33 + "1");
  char expected[96];
  std::snprintf(expected, sizeof expected, " 2.00000000E+00 1.00000000E+00 0.00000000E+00%15.8E%s",
                std::log10(2.5), " 0.00000000E+0011111");
  EXPECT_EQ(lines[28 + c], expected);
  EXPECT_EQ(lines[29 + c], "-1.00000000E+00-3.00000000E+01" + std::string(3 * 15, ' ') + "11000");
  EXPECT_EQ(lines[30 + c], " 2" + std::string(77, ' ') + "2");
  EXPECT_EQ(lines.size(), 31 + c);
  EXPECT_EQ(out.text.back(), '\n');
}

TEST(SesameText, WritesTwentyTwoCharacterWordsOnRequest) {
  SesameLayout layout = Layout();
  layout.doubleWords = true;
  const std::vector<std::string> lines = Lines(FormatSesame(Small(), layout).text);
  const std::size_t c = SesameComment(Small(), layout).size() / 80;
  EXPECT_EQ(lines[2 + c],
            " 1.300000000000000E+01 2.698153840000000E+01 2.698900000000000E+00"
            " 7.220000000000000E+01 0.000000000000000E+0011111");
  EXPECT_EQ(lines[7 + c], " 1.000000000000000E+01 1.100000000000000E+01-1.234567890000000E+05" +
                              std::string(44, ' ') + "11100");
}

TEST(SesameText, WritesZeroForWordsTooSmallAndRefusesWhatItCannotHold) {
  struct Case {
    long double word;
    const char* text;   // the word as written
    const char* error;  // or the start of the refusal
  };
  const Case cases[] = {
      {1e-100L, " 0.00000000E+00", ""},
      {-9.9e-100L, " 0.00000000E+00", ""},
      {-0.0L, " 0.00000000E+00", ""},
      {1e-99L, " 1.00000000E-99", ""},
      {-9.99999999e99L, "-9.99999999E+99", ""},
      {1e100L, "", "table 201 word 1 is 1e+100, which a SESAME word cannot hold"},
      {std::numeric_limits<long double>::quiet_NaN(), "", "table 201 word 1 is nan"},
      {-std::numeric_limits<long double>::infinity(), "", "table 201 word 1 is -inf"},
  };
  for (const Case& one : cases) {
    SesameTables t = Small();
    t.z = one.word;
    const SesameText out = FormatSesame(t, Layout());
    if (*one.error != '\0') {
      EXPECT_EQ(out.error.rfind(one.error, 0), 0u) << out.error;
      EXPECT_EQ(out.text, "");
      continue;
    }
    const std::size_t c = SesameComment(t, Layout()).size() / 80;
    EXPECT_EQ(Lines(out.text)[2 + c].substr(0, 15), one.text) << static_cast<double>(one.word);
  }
}

TEST(SesameText, RefusesATableOfMoreWordsThanItsHeaderCounts) {
  SesameTables t = Small();
  const std::size_t n = 578;  // 2 + 2 * 578 + 3 * 578^2 = 1003410 words
  t.densities.assign(n, 1.0L);
  t.temperaturesK.assign(n, 1.0L);
  t.total.pressure.assign(n * n, 1.0L);
  t.total.energy = t.total.freeEnergy = t.total.pressure;
  EXPECT_EQ(FormatSesame(t, Layout()).error,
            "table 301 would hold 1003410 words; a SESAME header counts at most 999999");
}

TEST(SesameText, CommentIsAsciiInLinesOfEightyNamingTheModelAndItsZero) {
  const std::string with = SesameComment(Small(), Layout());
  SesameTables free = Small();
  free.bonding = false;
  const std::string without = SesameComment(free, Layout());
  for (const std::string* text : {&with, &without}) {
    EXPECT_EQ(text->size() % 80, 0u);
    for (const char ch : *text) EXPECT_TRUE(ch >= ' ' && ch <= '~') << static_cast<int>(ch);
    EXPECT_NE(text->find("tfion 9.9.9"), std::string::npos);
    EXPECT_NE(text->find("equation of state of Al "), std::string::npos);
  }
  EXPECT_NE(with.find("rho0 = 2.6989 g/cm3, B0 = 72.2 GPa, b = 2.5, E0 = 3.25 eV/atom"),
            std::string::npos);
  EXPECT_NE(with.find("Zero of energy: the cold material at rho0"), std::string::npos);
  EXPECT_NE(without.find("Zero of energy: the cold isolated atoms"), std::string::npos);
}

TEST(SesameText, DatesReadAsMonthDayAndTheYearsLastTwoDigits) {
  struct Case {
    int year, month, day;
    long date;
  };
  for (const Case& one : {Case{2027, 1, 3, 10327}, Case{1999, 12, 31, 123199},
                          Case{2000, 10, 5, 100500}, Case{2009, 7, 14, 71409}}) {
    LocalTime time;
    time.year = one.year;
    time.month = one.month;
    time.day = one.day;
    EXPECT_EQ(SesameDate(time), one.date) << one.year << "-" << one.month << "-" << one.day;
  }
}

TEST(SesameText, DefaultMaterialNumberIsAThousandTimesTheMeanCharge) {
  SesameTables t = Small();
  EXPECT_EQ(DefaultSesameMaterialId(t), 13000u);
  t.z = 3.5L;  // CH
  EXPECT_EQ(DefaultSesameMaterialId(t), 3500u);
  t.z = 92.0L;
  EXPECT_EQ(DefaultSesameMaterialId(t), 92000u);
}

}  // namespace
}  // namespace tfion
