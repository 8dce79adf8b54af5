// `tfion solve --batch` through the real binary: the CSV header and rows for
// good lines, comments and blank lines; every kind of bad line on standard
// error with its line number and exit status 1; "-" for standard input; a
// missing file (exit 2, nothing on standard output); the order of the rows
// with --jobs 4; and the refused option combinations.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/python_json.h"
#include "support/run_binary.h"

namespace tfion {
namespace {

using testing::BinaryRun;

constexpr char kHeader[] =
    "line,Z,N,q,b (bohr),x0,r0 (bohr),slope -phi'(0),Ef (hartree),electrons,<r> (bohr),"
    "E (hartree),relative error estimate\n";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> fields;
  std::istringstream stream(row);
  for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
  return fields;
}

long double Number(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

long double Relative(long double value, long double expected) {
  return std::fabs(value - expected) / std::fabs(expected);
}

// The exact length scale (1/2)(3 pi / 4)^(2/3) Z^(-1/3), worked out here.
long double LengthScale(long double z) {
  const long double pi = 3.141592653589793238462643383279502884L;
  return 0.5L * std::cbrt(3 * pi / 4) * std::cbrt(3 * pi / 4) / std::cbrt(z);
}

class BatchCommandTest : public ::testing::Test {
 protected:
  BatchCommandTest() : dir_(testing::MakeTempDir()) {}
  ~BatchCommandTest() override {
    unlink(Path("ions.txt").c_str());
    rmdir(dir_.c_str());
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  // The binary with these arguments, in the test's directory.
  BinaryRun Tfion(const std::vector<std::string>& args, const std::string& input = "") const {
    return testing::RunBinary(input, dir_, {}, args);
  }
  std::string Put(const std::string& text) {
    std::ofstream(Path("ions.txt"), std::ios::binary) << text;
    return Path("ions.txt");
  }
  std::string dir_;
};

TEST_F(BatchCommandTest, WritesARowPerIonAndReportsEveryBadLine) {
  const std::string path =
      Put("# Z N: neon, its first ion, a half-stripped uranium\n"
          "10 10\n"
          "\n"
          "10, 9   # one electron gone\n"
          "92 46\n"
          "10\n"
          "10 11\n"
          "10 -1\n"
          "0 0\n"
          "ten 9\n"
          "10 9 8\n"
          "10,,9\n"
          "nan 1\n");
  const BinaryRun run = Tfion({"solve", "--batch", path, "--jobs", "2"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err,
            path + ":6: expected two numbers, Z and N; found one\n" + path +
                ":7: N must not exceed Z (the model has no bound negative ion)\n" + path +
                ":8: N must be greater than 0\n" + path + ":9: Z must be greater than 0\n" + path +
                ":10: Z is not a number: 'ten'\n" + path +
                ":11: expected two numbers, Z and N; found 3 fields\n" + path +
                ":12: nothing between two commas\n" + path + ":13: Z must be a finite number\n");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 4u) << run.out;
  EXPECT_EQ(lines[0] + "\n", kHeader);
  const std::vector<std::vector<long double>> inputs = {{2, 10, 10}, {4, 10, 9}, {5, 92, 46}};
  for (std::size_t k = 0; k < inputs.size(); ++k) {
    const std::vector<std::string> row = Fields(lines[k + 1]);
    ASSERT_EQ(row.size(), 13u) << lines[k + 1];
    const long double z = inputs[k][1];
    const long double n = inputs[k][2];
    EXPECT_EQ(Number(row[0]), inputs[k][0]);
    EXPECT_EQ(Number(row[1]), z);
    EXPECT_EQ(Number(row[2]), n);
    EXPECT_LE(std::fabs(Number(row[3]) - (z - n) / z), 1e-17L);
    EXPECT_LE(Relative(Number(row[4]), LengthScale(z)), 1e-16L);
    EXPECT_LE(Relative(Number(row[9]), n), 1e-15L);  // electrons counted from the density
    EXPECT_LT(Number(row[12]), 1e-16L);
  }
  // The neutral atom: no boundary, the published slope to 17 digits, Ef = 0.
  const std::vector<std::string> neutral = Fields(lines[1]);
  EXPECT_EQ(neutral[5], "inf");
  EXPECT_EQ(neutral[6], "inf");
  EXPECT_EQ(neutral[7], "1.5880710226113753");
  EXPECT_EQ(neutral[8], "0");
  // An ion: r0 = b x0 and Ef = -(Z - N) / r0.
  const std::vector<std::string> ion = Fields(lines[2]);
  EXPECT_LE(Relative(Number(ion[6]), Number(ion[4]) * Number(ion[5])), 2e-16L);
  EXPECT_LE(Relative(Number(ion[8]), -1 / Number(ion[6])), 2e-16L);
}

TEST_F(BatchCommandTest, ReadsStandardInputAndNamesItInMessages) {
  const BinaryRun run = Tfion({"solve", "--batch", "-"}, "1 1\nbad\n2,1\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "standard input:2: expected two numbers, Z and N; found one\n");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].substr(0, 6), "1,1,1,");
  EXPECT_EQ(lines[2].substr(0, 6), "3,2,1,");
}

TEST_F(BatchCommandTest, AGoodBatchEndsWithStatusZeroAndAnEmptyOneWithTheHeader) {
  BinaryRun run = Tfion({"solve", "--batch", Put("3 2\n")});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  run = Tfion({"solve", "--batch", Put("# nothing\n\n")});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, kHeader);
}

TEST_F(BatchCommandTest, AMissingFileIsAClearErrorWithNothingOnStandardOutput) {
  const BinaryRun run = Tfion({"solve", "--batch", Path("none.txt")});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tfion solve: cannot open " + Path("none.txt") +
                         ": No such file or directory (see tfion solve --help)\n");
  const BinaryRun directory = Tfion({"solve", "--batch", dir_});
  EXPECT_EQ(directory.exitCode, 2);
  EXPECT_EQ(directory.err,
            "tfion solve: cannot read " + dir_ + ": Is a directory (see tfion solve --help)\n");
}

TEST_F(BatchCommandTest, RowsKeepTheInputOrderOnFourThreads) {
  // Ions in an order where the slow and the fast alternate (the neutral
  // atoms and the ions near q = 1 take different times).
  std::string input;
  std::vector<std::pair<int, int>> ions;
  for (int k = 0; k < 300; ++k) {
    const int z = 1 + (k * 37) % 120;
    const int n = 1 + (k * 11) % z;
    ions.emplace_back(z, n);
    input += std::to_string(z) + " " + std::to_string(n) + "\n";
  }
  const BinaryRun four = Tfion({"solve", "--batch", Put(input), "--jobs", "4"});
  const BinaryRun one = Tfion({"solve", "--batch", Path("ions.txt"), "--jobs=1"});
  EXPECT_EQ(four.exitCode, 0) << four.err;
  const std::vector<std::string> lines = Lines(four.out);
  ASSERT_EQ(lines.size(), ions.size() + 1);
  for (std::size_t k = 0; k < ions.size(); ++k) {
    const std::vector<std::string> row = Fields(lines[k + 1]);
    EXPECT_EQ(row[0], std::to_string(k + 1));
    EXPECT_EQ(row[1], std::to_string(ions[k].first));
    EXPECT_EQ(row[2], std::to_string(ions[k].second));
  }
  EXPECT_TRUE(four.out == one.out) << "one thread and four differ";
}

TEST_F(BatchCommandTest, AByteOrderMarkAtTheStartOfTheFileIsSkipped) {
  const std::string path =
      Put("\xEF\xBB\xBF"
          "10 9\n26,20\n");
  const BinaryRun run = Tfion({"solve", "--batch", path});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 3u) << run.out;
  EXPECT_EQ(lines[1].substr(0, 7), "1,10,9,");
  EXPECT_EQ(lines[2].substr(0, 8), "2,26,20,");
  // On standard input too.
  const BinaryRun piped = Tfion({"solve", "--batch", "-"},
                                "\xEF\xBB\xBF"
                                "10 9\n");
  EXPECT_EQ(piped.exitCode, 0);
  EXPECT_EQ(piped.err, "");
}

TEST_F(BatchCommandTest, EchoesZAndNAsTypedAndTakesQFromTheExactDecimals) {
  const BinaryRun run =
      Tfion({"solve", "--batch", "-"}, "1 0.999999\n+026.0 25.9999740\n1e400 1e400\n");
  EXPECT_EQ(run.exitCode, 0);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 4u) << run.out;
  // q = 1e-6 exactly for both ions, to 17 digits "1e-06"; the same x0.
  const std::vector<std::string> hydrogen = Fields(lines[1]);
  const std::vector<std::string> iron = Fields(lines[2]);
  EXPECT_EQ(hydrogen[1] + " " + hydrogen[2] + " " + hydrogen[3], "1 0.999999 1e-06");
  EXPECT_EQ(iron[1] + " " + iron[2] + " " + iron[3], "26 25.999974 1e-06");
  EXPECT_EQ(hydrogen[5], iron[5]);
  EXPECT_EQ(lines[3].substr(0, 17), "3,1e+400,1e+400,0");
}

TEST_F(BatchCommandTest, JsonLinesHoldOneObjectALineWithTheKeysOfTheOneIonObject) {
  if (!testing::HavePython()) GTEST_SKIP() << "no python3";
  const BinaryRun run = Tfion({"solve", "--batch", "-", "--format", "json", "--jobs", "2"},
                              "\xEF\xBB\xBF"
                              "26 20\n10 11\n1 0.999999\n26 26\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err,
            "standard input:2: N must not exceed Z (the model has no bound negative ion)\n");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 3u) << run.out;
  const BinaryRun single = Tfion({"solve", "26", "20", "--format", "json"});
  const std::string keys = testing::ParsedByPython(single.out, "list(d.keys())");
  // The same keys after "line", and for the same ion the same values.
  EXPECT_EQ(testing::ParsedByPython(lines[0], "d.pop(\"line\"), list(d.keys())"), "1 " + keys);
  EXPECT_EQ(testing::ParsedByPython(lines[0], "d.pop(\"line\") and d"),
            testing::ParsedByPython(single.out, "d"));
  EXPECT_EQ(testing::ParsedByPython(lines[1], "d[\"line\"], d[\"Z\"], d[\"N\"], d[\"q\"]"),
            "3 1 0.999999 1e-06\n");
  EXPECT_EQ(testing::ParsedByPython(lines[2], "d[\"line\"], d[\"x0\"], d[\"q\"]"), "4 None 0\n");
  for (const std::string& line : lines) EXPECT_EQ(line.find(' '), std::string::npos) << line;
}

TEST_F(BatchCommandTest, RefusesOptionsThatCannotGoWithABatch) {
  const std::string path = Put("10 9\n");
  const std::vector<std::pair<std::vector<std::string>, std::string>> rows = {
      {{"solve", "--batch"}, "--batch needs a file name (- for standard input)"},
      {{"solve", "--batch", path, "10", "9"},
       "--batch reads the ions from the file; '10' cannot go with it"},
      {{"solve", "--batch", path, "--table", "t.csv"},
       "--table and --plot are for one ion; they cannot go with --batch"},
      {{"solve", "--batch", path, "--jobs", "0"},
       "--jobs wants a whole number from 1 to 1024, not '0'"},
      {{"solve", "10", "9", "--jobs", "2"},
       "--jobs is for --batch; one ion is solved on one thread"},
      {{"solve", "--batch", path, "--format", "text"},
       "--format with --batch must be csv or json, not 'text'"},
  };
  for (const auto& [args, message] : rows) {
    const BinaryRun run = Tfion(args);
    EXPECT_EQ(run.exitCode, 2) << message;
    EXPECT_EQ(run.out, "") << message;
    EXPECT_EQ(run.err, "tfion solve: " + message + " (see tfion solve --help)\n");
  }
}

}  // namespace
}  // namespace tfion
