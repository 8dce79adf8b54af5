// The arguments of `tfion cell`: what is accepted, in which spellings, the
// values of a range, and the one-line reason for each refusal.
#include "command/cell_arguments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace tfion {
namespace {

constexpr long double kAluminium = 26.9815385L;

// |a / b - 1|, in extended precision.
long double Off(long double a, long double b) { return std::fabs(a / b - 1); }

TEST(CellArguments, ReadsOneStateInAnyOrderAndSpelling) {
  const struct {
    std::vector<std::string> args;
    CellRequest state;
    int digits;
    CellFormat format;
  } cases[] = {
      {{"13", "--density", "2.7", "--mass", "26.9815385"},
       CellOfDensity(13, 2.7L, kAluminium, 0),
       0,
       CellFormat::kText},
      {{"--temperature=10", "--mass=26.9815385", "13", "--density=2.7"},
       CellOfDensity(13, 2.7L, kAluminium, 10),
       0,
       CellFormat::kText},
      {{"79", "--radius", "3", "--format", "json", "--digits", "21"},
       CellOfRadius(79, 3, 0),
       21,
       CellFormat::kJson},
      {{"79", "--radius", "3", "--mass", "196.96657", "--temperature", "1e-2"},
       CellOfRadius(79, 3, 0.01L, 196.96657L),
       0,
       CellFormat::kText},
      // Blanks around numbers, a sign, a bare point; "--" before Z.
      {{"--radius", " 2.5\t", "--temperature", "+.5", "--", "1"},
       CellOfRadius(1, 2.5L, 0.5L),
       0,
       CellFormat::kText},
      {{"13", "--radius=4", "--format=text", "--digits=1"},
       CellOfRadius(13, 4, 0),
       1,
       CellFormat::kText},
  };
  for (const auto& c : cases) {
    const ParsedCellArguments parsed = ParseCellArguments(c.args);
    ASSERT_EQ(parsed.error, "") << c.args[0];
    const CellArguments& request = parsed.request;
    EXPECT_FALSE(request.Table());
    EXPECT_EQ(request.state, c.state) << c.args[0];
    EXPECT_EQ(request.digits, c.digits);
    EXPECT_EQ(request.format, c.format);
  }
  EXPECT_TRUE(ParseCellArguments({"--help"}).request.help);
  EXPECT_TRUE(ParseCellArguments({"13", "-h", "--bogus"}).request.help);
}

TEST(CellArguments, ReadsTablesOfRangesAndBatches) {
  const ParsedCellArguments ranges = ParseCellArguments(
      {"13", "--mass", "26.9815385", "--density", "1e-4:1e4:41", "--temperature=0:100:11",
       "--linear", "--jobs", "4", "--plot", "al.svg", "--force", "--digits", "9"});
  ASSERT_EQ(ranges.error, "");
  const CellArguments& request = ranges.request;
  EXPECT_TRUE(request.Table());
  EXPECT_TRUE(request.density.range);
  EXPECT_EQ(request.density.from, 1e-4L);
  EXPECT_EQ(request.density.to, 1e4L);
  EXPECT_EQ(request.density.count, 41u);
  EXPECT_EQ(request.temperature.count, 11u);
  EXPECT_TRUE(request.linearDensity && request.linearTemperature);  // --linear alone: both
  EXPECT_EQ(request.jobs, 4u);
  EXPECT_EQ(request.plotPath, "al.svg");
  EXPECT_TRUE(request.force);
  EXPECT_EQ(request.digits, 9);
  // One number and one range.
  const ParsedCellArguments mixed =
      ParseCellArguments({"13", "--radius", "3", "--temperature", "1:10:2"});
  ASSERT_EQ(mixed.error, "");
  EXPECT_TRUE(mixed.request.Table());
  EXPECT_FALSE(mixed.request.density.range);
  // --linear for one axis, the other logarithmic; the cold isotherm beside
  // a logarithmic range of temperatures.
  const struct {
    std::vector<std::string> linear;
    bool density;
    bool temperature;
  } axes[] = {
      {{"--linear", "density"}, true, false},
      {{"--linear=temperature"}, false, true},
      {{"--linear", "both"}, true, true},
      {{"--linear"}, true, true},
      {{"--linear", "density", "--linear", "temperature"}, true, true},
  };
  for (const auto& axis : axes) {
    std::vector<std::string> args = {"13",        "--density",     "1:100:3",
                                     "--mass=27", "--temperature", "0,0.01:1e5:8"};
    args.insert(args.begin() + 1, axis.linear.begin(), axis.linear.end());
    const ParsedCellArguments parsed = ParseCellArguments(args);
    SCOPED_TRACE(::testing::PrintToString(axis.linear));
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.request.linearDensity, axis.density);
    EXPECT_EQ(parsed.request.linearTemperature, axis.temperature);
    EXPECT_EQ(parsed.request.temperature.count, 9u);
    EXPECT_EQ(parsed.request.temperature.from, 0.0L);
    EXPECT_EQ(parsed.request.temperature.to, 1e5L);
  }
  // A bare --linear before Z leaves Z alone, as scripts may have it.
  const ParsedCellArguments before = ParseCellArguments(
      {"--linear", "13", "--density", "1:100:3", "--mass=27", "--temperature", "1:2:2"});
  ASSERT_EQ(before.error, "");
  EXPECT_EQ(before.request.state.z, 13);
  EXPECT_TRUE(before.request.linearDensity && before.request.linearTemperature);
  const ParsedCellArguments batch = ParseCellArguments({"--batch", "-", "--jobs=2"});
  ASSERT_EQ(batch.error, "");
  EXPECT_EQ(batch.request.batchPath, "-");
  EXPECT_TRUE(batch.request.Table());
}

TEST(CellArguments, ARangeRunsFromItsFirstToItsLastValueExactly) {
  // Over whole decades the logarithmic values are the powers of ten.
  const std::vector<long double> decades =
      CellValueList({.from = 1e-2L, .to = 1e5L, .count = 8, .range = true}, false);
  ASSERT_EQ(decades.size(), 8u);
  for (std::size_t k = 0; k < decades.size(); ++k) {
    const long double power = std::pow(10.0L, static_cast<long double>(k) - 2.0L);
    EXPECT_LT(Off(decades[k], power), 1e-18L) << k;
  }
  EXPECT_EQ(decades.front(), 1e-2L);
  EXPECT_EQ(decades.back(), 1e5L);
  // Between them, each ratio the same: (5 / 2)^(1/3).
  const std::vector<long double> thirds =
      CellValueList({.from = 2, .to = 5, .count = 4, .range = true}, false);
  for (std::size_t k = 1; k < 4; ++k) {
    EXPECT_LT(Off(thirds[k] / thirds[k - 1], std::cbrt(2.5L)), 1e-18L) << k;
  }
  EXPECT_EQ(CellValueList({.from = 0, .to = 100, .count = 5, .range = true}, true),
            (std::vector<long double>{0, 25, 50, 75, 100}));
  EXPECT_EQ(CellValueList({.from = 3, .to = 3, .count = 1, .range = false}, false),
            std::vector<long double>{3});
  EXPECT_EQ(CellValueList({.from = 3, .to = 9, .count = 1, .range = true}, false),
            std::vector<long double>{3});
  // A list: each item's values in turn, 0 beside decades.
  const ParsedCellArguments listed =
      ParseCellArguments({"13", "--radius", "3", "--temperature", "0,0.01:1e5:8,2e5"});
  ASSERT_EQ(listed.error, "");
  const std::vector<long double> cold = CellValueList(listed.request.temperature, false);
  ASSERT_EQ(cold.size(), 10u);
  EXPECT_EQ(cold[0], 0.0L);
  for (std::size_t k = 1; k < 9; ++k) {
    const long double power = std::pow(10.0L, static_cast<long double>(k) - 3.0L);
    EXPECT_LT(Off(cold[k], power), 1e-18L) << k;
  }
  EXPECT_EQ(cold[9], 2e5L);
  // Linear, one item after the other.
  const ParsedCellArguments steps =
      ParseCellArguments({"13", "--radius", "3", "--linear", "--temperature", "0:1:3,2:8:4"});
  ASSERT_EQ(steps.error, "");
  EXPECT_EQ(CellValueList(steps.request.temperature, true),
            (std::vector<long double>{0, 0.5L, 1, 2, 4, 6, 8}));
}

TEST(CellArguments, RefusesBadInputWithItsReason) {
  const std::string mass = "--mass=26.98";
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{}, "missing Z"},
      {{"--radius", "3"}, "missing Z"},
      {{"13", "14", "--radius", "3"}, "unexpected argument '14' (only Z is given)"},
      {{"Al", "--radius", "3"}, "Z is not a number: 'Al'"},
      {{"0", "--radius", "3"}, "Z must be greater than 0"},
      {{"--", "-13", "--radius", "3"}, "unexpected argument '--radius' (only Z is given)"},
      {{"--radius", "3", "--", "-13"}, "Z must be greater than 0"},
      {{"nan", "--radius", "3"}, "Z must be a finite number"},
      {{"13"}, "missing the cell's size: --density RHO with --mass A, or --radius R"},
      {{"13", "--mass", "27"},
       "missing the cell's size: --density RHO with --mass A, or --radius R"},
      {{"13", "--density", "2.7"}, "--density needs --mass A, the molar mass in g/mol"},
      {{"13", "--density", "2.7", mass, "--radius", "3"},
       "give the cell's size once: --density or --radius, not both"},
      {{"13", "--density", "0", mass}, "the density must be greater than 0"},
      {{"13", "--density", "-1", mass}, "the density must be greater than 0"},
      {{"13", "--density", "1e99999", mass}, "the density must be a finite number"},
      {{"13", "--density", "2.7", "--mass", "0"}, "the molar mass must be greater than 0"},
      {{"13", "--density", "2.7", "--mass", "inf"}, "the molar mass must be a finite number"},
      {{"13", "--radius", "0"}, "the radius must be greater than 0"},
      {{"13", "--radius", "-2"}, "the radius must be greater than 0"},
      {{"13", "--radius", "NaN"}, "the radius must be a finite number"},
      {{"13", "--radius", "3 bohr"}, "the radius is not a number: '3 bohr'"},
      {{"13", "--radius", "3", "--temperature", "-1"}, "the temperature must not be below 0"},
      {{"13", "--radius", "3", "--temperature", "-inf"}, "the temperature must be a finite number"},
      {{"13", "--radius", "3", "--temperature", "hot"}, "the temperature is not a number: 'hot'"},
      {{"13", "--radius", "3", "--radius", "4"}, "--radius is given twice"},
      {{"13", "--radius"}, "--radius needs a value"},
      {{"13", "--radius", "--temperature", "1"}, "--radius needs a value"},
      {{"13", "--radius", "3", "--fast"}, "unknown option '--fast'"},
      // Ranges.
      {{"13", "--density", "1:10", mass}, "--density wants a number or FROM:TO:COUNT, not '1:10'"},
      {{"13", "--density", "1:2:3:4", mass},
       "--density wants a number or FROM:TO:COUNT, not '1:2:3:4'"},
      {{"13", "--density", "1:10:0", mass},
       "--density COUNT wants a whole number from 1 to 100000, not '0'"},
      {{"13", "--density", "1:10:-3", mass},
       "--density COUNT wants a whole number from 1 to 100000, not '-3'"},
      {{"13", "--density", "1:10:2.5", mass},
       "--density COUNT wants a whole number from 1 to 100000, not '2.5'"},
      {{"13", "--density", "10:1:3", mass},
       "--density FROM:TO:COUNT runs upwards: FROM must not exceed TO, not '10:1:3'"},
      // A range must hold values that differ: no silent single or repeated value.
      {{"13", "--density", "1:10:1", mass},
       "--density FROM:TO:1 is one value: give it as a number, or COUNT 2 or more, not "
       "'1:10:1'"},
      {{"13", "--radius", "3", "--temperature", "10:10:3"},
       "--temperature FROM:TO:COUNT with FROM = TO gives one value again and again: give it as "
       "a number, or TO above FROM, not '10:10:3'"},
      // Lists: items between commas, rising.
      {{"13", "--radius", "3", "--temperature", "0,,1:2:3"},
       "--temperature wants a number or FROM:TO:COUNT between its commas, not '0,,1:2:3'"},
      {{"13", "--radius", "3", "--temperature", "0,1:2:3,"},
       "--temperature wants a number or FROM:TO:COUNT between its commas, not '0,1:2:3,'"},
      {{"13", "--radius", "3", "--temperature", "5,1:2:3"},
       "--temperature lists its values upwards, each item above the one before: not '1:2:3' "
       "after '5'"},
      {{"13", "--radius", "3", "--temperature", "0,1:2:3,2"},
       "--temperature lists its values upwards, each item above the one before: not '2' after "
       "'1:2:3'"},
      {{"13", "--radius", "3", "--temperature", "1,x"}, "the temperature is not a number: 'x'"},
      {{"13", "--radius", "3", "--temperature", "1:2:60000,3:4:40001"},
       "--temperature gives more than 100000 values, the most states a table holds"},
      {{"13", "--radius", "3", "--temperature", "0:1:2,5"},
       "--temperature starts at 0, which a logarithmic range cannot; give --linear or a FROM "
       "above 0, or 0 as a value of its own (0,0.01:1e5:40)"},
      {{"13", "--density", "1", mass, "--linear", "density", "--temperature", "1:2:3"},
       "--linear density is for a range of --density"},
      {{"13", "--radius", "3", "--linear", "temperature"}, "--linear is for a range FROM:TO:COUNT"},
      {{"13", "--density", "1:2:3", mass, "--linear", "temperature"},
       "--linear temperature is for a range of --temperature"},
      {{"13", "--density", "1:2:3", mass, "--linear=log"},
       "--linear takes density, temperature or both, not 'log'"},
      {{"13", "--density", "x:1:3", mass}, "the density is not a number: 'x'"},
      {{"13", "--density", "0:1:3", mass}, "the density must be greater than 0"},
      {{"13", "--density", "1:inf:3", mass}, "the density must be a finite number"},
      {{"13", "--radius", "3", "--temperature", "5:1:3"},
       "--temperature FROM:TO:COUNT runs upwards: FROM must not exceed TO, not '5:1:3'"},
      {{"13", "--radius", "3", "--temperature=-1:1:3"}, "the temperature must not be below 0"},
      {{"13", "--radius", "3", "--temperature", "0:10:3"},
       "--temperature starts at 0, which a logarithmic range cannot; give --linear or a FROM "
       "above 0, or 0 as a value of its own (0,0.01:1e5:40)"},
      {{"13", "--density", "1:2:1000", mass, "--temperature", "1:2:101"},
       "the table would hold 101000 states; at most 100000"},
      // Options that belong to another form.
      {{"13", "--radius", "3", "--linear"}, "--linear is for a range FROM:TO:COUNT"},
      {{"13", "--radius", "3", "--jobs", "2"},
       "--jobs is for a table; one state is solved on one thread"},
      {{"13", "--radius", "3", "--jobs", "0", "--temperature", "1:2:2"},
       "--jobs wants a whole number from 1 to 1024, not '0'"},
      {{"13", "--radius", "3", "--temperature", "1:2:2", "--format", "text"},
       "--format text is for one state; a table is csv or json"},
      {{"13", "--radius", "3", "--plot", "p.svg"},
       "--plot draws Z* against T: give --temperature a range FROM:TO:COUNT"},
      {{"13", "--density", "1:2:3", mass, "--plot", "p.svg"},
       "--plot draws Z* against T: give --temperature a range FROM:TO:COUNT"},
      {{"13", "--density", "1:2:65", mass, "--temperature", "1:2:2", "--plot", "p.svg"},
       "--plot tells at most 64 curves apart, one a density: give --density at most that many "
       "values, not 65"},
      {{"13", "--radius", "3", "--force"}, "--force is for --plot"},
      {{"13", "--radius", "3", "--plot="}, "--plot needs a file name, not an empty one"},
      {{"13", "--radius", "3", "--temperature", "1:2:2", "--plot", "-"},
       "--plot needs a file name: standard output holds the table"},
      {{"13", "--radius", "3", "--format", "csv"},
       "--format csv is for a table; one state is text or json"},
      {{"13", "--radius", "3", "--format", "yaml"},
       "--format must be text, json or csv, not 'yaml'"},
      {{"13", "--radius", "3", "--digits", "0"},
       "--digits needs a whole number from 1 to 21, not '0'"},
      {{"13", "--radius", "3", "--digits", "22"},
       "--digits needs a whole number from 1 to 21, not '22'"},
      {{"--batch", "cells.txt", "13"},
       "--batch reads Z, A, the density and T from its lines; give none of them with it"},
      {{"--batch", "cells.txt", "--temperature", "1"},
       "--batch reads Z, A, the density and T from its lines; give none of them with it"},
      {{"--batch", "-", "--format", "text"},
       "--format text is for one state; a table is csv or json"},
      {{"--batch", "-", "--plot", "p.svg"},
       "--plot draws the ranges of --density and --temperature; it cannot go with --batch"},
      {{"--batch"}, "--batch needs a file name (- for standard input)"},
      {{"13", "--radius", "3\n"}, "the radius is not a number: '3\\x0A'"},
      {{"13", "--radius", "3", "--temperature", "1e-5000"},
       "the temperature is too small: 1e-5000 rounds to 0 (the smallest extended number is "
       "about 3.6e-4951)"},
  };
  for (const auto& c : cases) {
    std::ostringstream args;
    for (const std::string& arg : c.args) args << "[" << arg << "]";
    const ParsedCellArguments parsed = ParseCellArguments(c.args);
    EXPECT_EQ(parsed.error, c.error) << args.str();
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
  }
}

TEST(CellArguments, UsageFitsATerminal) {
  std::istringstream lines(CellUsage());
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

}  // namespace
}  // namespace tfion
