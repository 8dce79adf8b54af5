// `tfion solve` through the real binary: every kind of bad input gives one
// line on standard error, exit status 2 and nothing on standard output; a
// good ion gives the text form or a JSON object a JSON parser accepts.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/python_json.h"
#include "support/run_binary.h"

namespace tfion {
namespace {

// The binary with these arguments, in a fresh directory removed afterwards.
testing::BinaryRun RunCommand(const std::vector<std::string>& args) {
  const std::string dir = testing::MakeTempDir();
  testing::BinaryRun run = testing::RunBinary("", dir, {}, args);
  rmdir(dir.c_str());
  return run;
}

TEST(SolveCommandEndToEnd, EveryBadInputIsOneLineOnStandardErrorWithStatusTwo) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"solve"}, "tfion solve: missing Z and N\n"},
      {{"solve", "26"}, "tfion solve: missing N\n"},
      {{"solve", "26", "20", "7"}, "tfion solve: unexpected argument '7' (only Z and N are given)\n"},
      {{"solve", "iron", "20"}, "tfion solve: Z is not a number: 'iron'\n"},
      {{"solve", "26", "20x"}, "tfion solve: N is not a number: '20x'\n"},
      {{"solve", "0", "1"}, "tfion solve: Z must be greater than 0\n"},
      {{"solve", "-26", "1"}, "tfion solve: Z must be greater than 0\n"},
      {{"solve", "26", "0"}, "tfion solve: N must be greater than 0\n"},
      {{"solve", "26", "-3"}, "tfion solve: N must be greater than 0\n"},
      {{"solve", "1", "1e-100001"},
       "tfion solve: N is too small: 1e-100001 rounds to 0 (the smallest extended number is "
       "about 3.6e-4951)\n"},
      {{"solve", "26", "26.5"},
       "tfion solve: N must not exceed Z (the model has no bound negative ion)\n"},
      {{"solve", "nan", "1"}, "tfion solve: Z must be a finite number\n"},
      {{"solve", "26", "nan"}, "tfion solve: N must be a finite number\n"},
      {{"solve", "inf", "1"}, "tfion solve: Z must be a finite number\n"},
      {{"solve", "26", "-inf"}, "tfion solve: N must be a finite number\n"},
      {{"solve", "1e99999", "1"}, "tfion solve: Z must be a finite number\n"},
      {{"solve", "26", "20", "--digits", "0"},
       "tfion solve: --digits needs a whole number from 1 to 21, not '0'\n"},
      {{"solve", "26", "20", "--format", "yaml"},
       "tfion solve: --format must be text or json, not 'yaml'\n"},
      {{"solve", "26", "20", "--fast"}, "tfion solve: unknown option '--fast'\n"},
  };
  for (const auto& c : cases) {
    const testing::BinaryRun run = RunCommand(c.args);
    SCOPED_TRACE(c.err);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}

TEST(SolveCommandEndToEnd, OptionsFollowTheGnuFormsAndZAndNMayHaveBlanks) {
  // "--" ends the options, so a negative Z gets the ion check's reason.
  const testing::BinaryRun negative = RunCommand({"solve", "--", "-1", "5"});
  EXPECT_EQ(negative.exitCode, 2);
  EXPECT_EQ(negative.err, "tfion solve: Z must be greater than 0\n");
  EXPECT_EQ(negative.out, "");
  // A forgotten value is named, whichever option follows it.
  const testing::BinaryRun forgotten =
      RunCommand({"solve", "26", "20", "--digits", "--format", "json"});
  EXPECT_EQ(forgotten.exitCode, 2);
  EXPECT_EQ(forgotten.err, "tfion solve: --digits needs a value\n");
  // Blanks around Z and N as in a batch line; --digits=6 as --digits 6.
  const testing::BinaryRun blanks = RunCommand({"solve", " 1 ", "1\t", "--digits=6"});
  EXPECT_EQ(blanks.exitCode, 0);
  EXPECT_EQ(blanks.err, "");
  EXPECT_EQ(blanks.out, RunCommand({"solve", "1", "1", "--digits", "6"}).out);
  EXPECT_EQ(blanks.out.rfind("Z          1\nN          1 (neutral atom)\n", 0), 0u) << blanks.out;
  EXPECT_NE(blanks.out.find("-phi'(0)   1.58807\n"), std::string::npos) << blanks.out;
}

TEST(SolveCommandEndToEnd, AnIonPrintsEveryQuantityWithItsUnit) {
  const testing::BinaryRun run = RunCommand({"solve", "26", "20"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  const char* starts[] = {"Z          26\n", "N          20\n", "q          0.2307692307692308\n",
                          "b          0.", "x0         ", "r0         ", "-phi'(0)   1.",
                          "Ef         -", "electrons  20.00000000000000\n", "<r>        0.",
                          "E          -", "error      "};
  std::size_t at = 0;
  for (const char* start : starts) {
    const std::size_t found = run.out.find(start, at);
    ASSERT_NE(found, std::string::npos) << start << "\n" << run.out;
    at = found + 1;
  }
  EXPECT_NE(run.out.find(" bohr\n"), std::string::npos);
  EXPECT_NE(run.out.find(" hartree\n"), std::string::npos);
}

TEST(SolveCommandEndToEnd, DigitsSetTheSignificantDigitsOfTheTextForm) {
  const testing::BinaryRun run = RunCommand({"solve", "1", "1", "--digits", "6"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("-phi'(0)   1.58807\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("x0         infinite\n"), std::string::npos);
  EXPECT_NE(run.out.find("Ef         0 hartree\n"), std::string::npos);
  EXPECT_NE(run.out.find("electrons  1.00000\n"), std::string::npos);
}

TEST(SolveCommandEndToEnd, JsonIsOneObjectAParserAccepts) {
  if (std::system("python3 -c pass >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  const testing::BinaryRun ion = RunCommand({"solve", "26", "20", "--format", "json"});
  EXPECT_EQ(ion.exitCode, 0);
  EXPECT_EQ(testing::ParsedByPython(ion.out, "d[\"Z\"], d[\"N\"], round(d[\"electrons\"], 12), "
                                    "d[\"x0\"] > 0, d[\"relative_error\"][\"E\"] < 1e-16"),
            "26 20 20 True True\n");
  const testing::BinaryRun neutral = RunCommand({"solve", "--format=json", "26", "26"});
  EXPECT_EQ(neutral.exitCode, 0);
  EXPECT_EQ(testing::ParsedByPython(neutral.out, "d[\"x0\"], d[\"r0\"], d[\"Ef\"]"), "None None 0\n");
  // The published 1.588071022611375312718684509 to 17 significant digits.
  EXPECT_NE(neutral.out.find("\"minus_phi_prime_0\": 1.5880710226113753,\n"), std::string::npos)
      << neutral.out;
}

TEST(SolveCommandEndToEnd, AnIonBeyondTheExtendedRangeIsRefusedWithStatusOne) {
  // Z^(7/3) of Z = 1e4000 has no extended value: no number is printed.
  const testing::BinaryRun run = RunCommand({"solve", "1e4000", "1e3999"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err,
            "tfion solve: no solution: the quantities of this ion lie beyond the range of "
            "extended numbers\n");
  EXPECT_EQ(run.out, "");
}

TEST(SolveCommandEndToEnd, HelpPrintsTheUsage) {
  const testing::BinaryRun run = RunCommand({"solve", "--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out.rfind("usage: tfion solve Z N", 0), 0u);
  EXPECT_EQ(run.err, "");
  // The program's own usage names the command too.
  const testing::BinaryRun top = RunCommand({"--help"});
  EXPECT_NE(top.out.find("tfion solve Z N [--digits D] [--format text|json]\n"),
            std::string::npos);
}

TEST(SolveCommandEndToEnd, AFullStandardOutputIsAFailure) {
  // /dev/full refuses every write: the report cannot be given.
  const std::string command = std::string(TFION_BINARY) + " solve 26 20 > /dev/full 2>/dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
}  // namespace tfion
