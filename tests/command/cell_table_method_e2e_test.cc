// `tfion cell --method table` through the real binary: the option's
// refusals and the table's range refused in the command's words (exit 2,
// pointing to the solver); a state's lines those of the solver but the
// electron count, each value within the table's bound of the solver's own;
// K and U from the virial theorem; ranges and a batch answered by the table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/cell_report_lines.h"
#include "support/run_binary.h"

namespace tfion {
namespace {

testing::BinaryRun RunCell(const std::vector<std::string>& args, const std::string& input = "") {
  const std::string where = testing::MakeTempDir();
  std::vector<std::string> all = {"cell"};
  all.insert(all.end(), args.begin(), args.end());
  testing::BinaryRun run = testing::RunBinary(input, where, {}, all);
  rmdir(where.c_str());
  return run;
}

// The text form's lines as label -> value (a second P line is "P GPa").
std::map<std::string, std::string> Lines(const std::string& text) {
  return testing::CellReportLines(text);
}

long double Number(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

TEST(CellTableMethodEndToEnd, TheOptionAndTheTablesRangeAreRefusedWithStatusTwo) {
  // Z = 13: Z^(1/3) = 2.3513, Z^(4/3) = 30.567; x0 = R Z^(1/3) / 0.8853 and
  // tau = 0.8853 T / Z^(4/3), T in hartree (27.211 eV).
  const std::string solve = "; --method solve covers it";
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"13", "--radius", "3", "--method"}, "--method needs solve or table"},
      {{"13", "--radius", "3", "--method", "fast"}, "--method must be solve or table, not 'fast'"},
      {{"13", "--radius", "3", "--method", "Table"},
       "--method must be solve or table, not 'Table'"},
      // x0 = 0.0266 and 26560.
      {{"13", "--radius", "0.01", "--method", "table"},
       "R Z^(1/3) / 0.8853 lies below the table's 0.0727 (a denser cell)" + solve},
      {{"13", "--radius", "1e4", "--method", "table"},
       "R Z^(1/3) / 0.8853 lies above the table's 5510 (a more dilute cell)" + solve},
      // tau = 1.06e-9; Z = 1 at 1e6 eV: tau = 3.25e4.
      {{"13", "--radius", "3", "--temperature", "1e-6", "--method", "table"},
       "0.8853 T / Z^(4/3), T in hartree, lies below the table's 5.49e-8 (T above 0)" + solve},
      {{"1", "--radius", "3", "--temperature", "1e6", "--method", "table"},
       "0.8853 T / Z^(4/3), T in hartree, lies above the table's 3260" + solve},
      // A range whose last density, 1e7 g/cm3, has x0 = 0.051.
      {{"13", "--density", "1e-2:1e7:3", "--mass", "26.9815385", "--temperature", "1", "--method",
        "table"},
       "R Z^(1/3) / 0.8853 lies below the table's 0.0727 (a denser cell)" + solve},
  };
  for (const auto& c : cases) {
    const testing::BinaryRun run = RunCell(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.err;
    EXPECT_EQ(run.err, "tfion cell: " + c.err + " (see tfion cell --help)\n");
    EXPECT_EQ(run.out, "");
  }
  // The solver takes each of the states the table refuses.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"13", "--radius", "0.01"},
                                               {"13", "--radius", "1e4"},
                                               {"13", "--radius", "3", "--temperature", "1e-6"}}) {
    EXPECT_EQ(RunCell(args).exitCode, 0) << args[2];
  }
}

TEST(CellTableMethodEndToEnd, EachValueLiesWithinTheTablesBoundOfTheSolversOwn) {
  const struct {
    std::vector<std::string> state;
    long double z;
  } cases[] = {
      {{"13", "--density", "2.7", "--mass", "26.9815385"}, 13},
      {{"13", "--density", "2.7", "--mass", "26.9815385", "--temperature", "10"}, 13},
      {{"79", "--density", "19.3", "--mass", "196.96657", "--temperature", "100"}, 79},
      {{"1", "--density", "1e-3", "--mass", "1.008", "--temperature", "1"}, 1},
      {{"26", "--radius", "0.5", "--temperature", "1e4"}, 26},
      {{"92", "--density", "1e4", "--mass", "238.02891", "--temperature", "1e5"}, 92},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.state;
    args.insert(args.end(), {"--digits", "19"});
    const testing::BinaryRun solved = RunCell(args);
    args.insert(args.end(), {"--method", "table"});
    const testing::BinaryRun table = RunCell(args);
    ASSERT_EQ(solved.exitCode, 0) << solved.err;
    ASSERT_EQ(table.exitCode, 0) << table.err;
    std::map<std::string, std::string> s = Lines(solved.out), t = Lines(table.out);
    // The same lines but the electron count, which the table does not make.
    EXPECT_EQ(s.erase("electrons"), 1u);
    EXPECT_EQ(t.count("electrons"), 0u) << table.out;
    std::vector<std::string> sKeys, tKeys;
    for (const auto& [key, value] : s) sKeys.push_back(key);
    for (const auto& [key, value] : t) tKeys.push_back(key);
    EXPECT_EQ(tKeys, sKeys) << table.out;
    // The inputs and what follows from them alone are the same text.
    for (const char* exact : {"Z", "A", "density", "T", "R", "x0", "Z* fit"}) {
      if (s.count(exact) > 0) {
        EXPECT_EQ(t[exact], s[exact]) << exact;
      }
    }
    // Each quantity within the table's bound, its largest relative error
    // against max(|q|, floor) (floors Z^(4/3) for mu, Z^(7/3) for E and F, Z
    // for S), plus the solver's 1e-10.
    const long double z43 = std::pow(c.z, 4.0L / 3.0L), z73 = z43 * c.z;
    const long double bound = Number(t["error"]);
    EXPECT_LE(bound, 1e-9L) << table.out;
    const struct {
      const char* key;
      long double floor;
    } quantities[] = {{"mu", z43}, {"Z*", 0},  {"P", 0},  {"P GPa", 0},
                      {"E", z73},  {"F", z73}, {"S", c.z}};
    for (const auto& q : quantities) {
      const long double a = Number(t[q.key]), b = Number(s[q.key]);
      const long double scale = std::max(std::fabs(b), q.floor);
      EXPECT_LE(std::fabs(a - b), (bound + 1e-10L) * scale)
          << q.key << ": " << t[q.key] << " against " << s[q.key] << " at " << c.state[2];
    }
  }
}

TEST(CellTableMethodEndToEnd, ARangeAndABatchAreAnsweredByTheTable) {
  // CSV of a range: every row's electrons field empty (the table counts none).
  const testing::BinaryRun range =
      RunCell({"13", "--density", "0.1,10", "--mass", "26.9815385", "--temperature", "0,1:100:3",
               "--method", "table", "--jobs", "2"});
  ASSERT_EQ(range.exitCode, 0) << range.err;
  std::istringstream rows(range.out);
  std::string header;
  std::getline(rows, header);
  std::vector<std::string> columns;
  std::istringstream fields(header);
  for (std::string field; std::getline(fields, field, ',');) columns.push_back(field);
  const auto electrons = std::find(columns.begin(), columns.end(), "electrons") - columns.begin();
  ASSERT_LT(static_cast<std::size_t>(electrons), columns.size()) << header;
  int count = 0;
  for (std::string row; std::getline(rows, row); ++count) {
    std::vector<std::string> values;
    std::istringstream in(row);
    for (std::string field; std::getline(in, field, ',');) values.push_back(field);
    values.resize(columns.size());
    EXPECT_EQ(values[static_cast<std::size_t>(electrons)], "") << row;
  }
  EXPECT_EQ(count, 8);
  // A batch: each line by the table; one outside it reported, the others go on.
  const testing::BinaryRun batch =
      RunCell({"--batch", "-", "--method", "table", "--digits", "6"},
              "13 26.9815385 2.7 10\n13 26.9815385 1e9 10\n79 196.96657 19.3 0\n");
  EXPECT_EQ(batch.exitCode, 1);
  EXPECT_EQ(batch.err,
            "standard input:2: R Z^(1/3) / 0.8853 lies below the table's 0.0727 (a denser "
            "cell)\n");
  std::istringstream out(batch.out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u) << batch.out;
  EXPECT_EQ(lines[1].rfind("1,13,26.9815,2.7,10,", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("3,79,196.967,19.3,0,", 0), 0u) << lines[2];
}

}  // namespace
}  // namespace tfion
