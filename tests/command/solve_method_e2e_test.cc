// `tfion solve --method classic|both` and --np through the real binary: bad
// combinations are one line on standard error with exit status 2; every
// refusal stays one line whatever bytes the arguments hold; the JSON forms
// parse and agree with themselves.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "support/python_json.h"
#include "support/run_binary.h"

namespace tfion {
namespace {

struct Refusal {
  std::vector<std::string> args;
  std::string err;  // after "tfion solve: ", without the line end
};

void ExpectRefusals(const std::vector<Refusal>& cases) {
  const std::string dir = testing::MakeTempDir();
  std::ofstream(dir + "/ions.txt") << "10 9\n";
  for (const Refusal& c : cases) {
    std::vector<std::string> args{"solve"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const testing::BinaryRun run = testing::RunBinary("", dir, {}, args);
    SCOPED_TRACE(c.err);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "tfion solve: " + c.err + " (see tfion solve --help)\n");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    EXPECT_EQ(run.out, "");
  }
  std::remove((dir + "/ions.txt").c_str());
  rmdir(dir.c_str());
}

TEST(SolveMethodEndToEnd, BadCombinationsAreOneLineWithStatusTwo) {
  const std::string kNoNeutralAtom =
      "the classic scheme has no neutral atom (N = Z); the precise solver, without --method, "
      "solves it";
  const std::string np = "--np wants a whole number from 2 to 16383, not ";
  ExpectRefusals({
      {{"10", "9", "--np", "500"},
       "--np is for --method classic or both; the precise solver chooses its own steps"},
      {{"10", "9", "--method", "precise", "--np=500"},
       "--np is for --method classic or both; the precise solver chooses its own steps"},
      {{"10", "9", "--method", "classic", "--np", "1"}, np + "'1'"},
      {{"10", "9", "--method", "classic", "--np", "16384"}, np + "'16384'"},
      {{"10", "9", "--method", "both", "--np", "500.5"}, np + "'500.5'"},
      {{"10", "9", "--method", "both", "--np", "-500"}, np + "'-500'"},
      {{"10", "9", "--method", "classic", "--np", "5e2"}, np + "'5e2'"},
      {{"10", "9", "--method", "classic", "--np="}, np + "''"},
      {{"10", "9", "--method", "classic", "--np"}, "--np needs a value"},
      {{"10", "9", "--method"}, "--method needs a value"},
      {{"10", "9", "--method", "fast"}, "--method must be precise, classic or both, not 'fast'"},
      {{"10", "10", "--method", "classic"}, kNoNeutralAtom},
      {{"26", "26", "--method", "both"}, kNoNeutralAtom},
      {{"26", "26.0", "--method=both"}, kNoNeutralAtom},
      {{"10", "9.9999999999", "--method", "both"},
       "--method classic needs N below Z as singles (the neutral atom has no finite boundary "
       "radius)"},
      {{"1e39", "1", "--method", "classic"},
       "Z is beyond the single precision of --method classic"},
      {{"10", "1e-50", "--method", "classic"},
       "N is 0 as a single; --method classic needs it above 0"},
      {{"10", "9", "--method", "classic", "--digits", "5"},
       "--digits is for the precise numbers; --method classic prints the dialogue's own"},
      {{"10", "9", "--method", "classic", "--table", "t.csv"},
       "--table and --plot show the precise solution; they cannot go with --method classic"},
      {{"10", "9", "--plot=p.svg", "--method=classic"},
       "--table and --plot show the precise solution; they cannot go with --method classic"},
      {{"--batch", "ions.txt", "--method", "classic"},
       "--method and --np are for one ion; they cannot go with --batch"},
      {{"--batch", "ions.txt", "--np=500"},
       "--method and --np are for one ion; they cannot go with --batch"},
  });
}

TEST(SolveMethodEndToEnd, ControlBytesInArgumentsAreShownEscapedOnTheOneLine) {
  ExpectRefusals({
      {{"10\n", "9"}, "Z is not a number: '10\\x0A'"},
      {{"10", "9\x01"}, "N is not a number: '9\\x01'"},
      {{"10", "9", "7\r"}, "unexpected argument '7\\x0D' (only Z and N are given)"},
      {{"10", "9", "--x\ny"}, "unknown option '--x\\x0Ay'"},
      {{"10", "9", "--format", "js\x1b[2Jon"}, "--format must be text or json, not 'js\\x1B[2Jon'"},
      {{"10", "9", "--digits=1\n2"}, "--digits needs a whole number from 1 to 21, not '1\\x0A2'"},
      {{"10", "9", "--method", "both\n"},
       "--method must be precise, classic or both, not "
       "'both\\x0A'"},
      {{"10", "9", "--method", "classic", "--np", "5\t0"},
       "--np wants a whole number from 2 to "
       "16383, not '5\\x090'"},
  });
}

TEST(SolveMethodEndToEnd, ClassicJsonHoldsTheSinglesAndTheTextsTheDialoguePrints) {
  if (!testing::HavePython()) GTEST_SKIP() << "no python3";
  const std::string dir = testing::MakeTempDir();
  const testing::BinaryRun run = testing::RunBinary(
      "", dir, {}, {"solve", "26", "20", "--method", "classic", "--format", "json"});
  rmdir(dir.c_str());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // r0 = k x0 and Ef = -(Z - N) / r0 within single rounding; the answers
  // start with two radii 1e-3 apart and end in -1; the printed x0 is the
  // single to 7 significant digits without a leading zero.
  EXPECT_EQ(testing::ParsedByPython(
                run.out,
                "d[\"method\"], d[\"NP\"], abs(d[\"Ef\"] * d[\"r0\"] + 6) < 1e-5, "
                "abs(float(d[\"answers\"][1]) / float(d[\"answers\"][0]) - 1.001) < 1e-6, "
                "d[\"answers\"][-1], d[\"passes\"] == len(d[\"answers\"]) - 1, "
                "abs(d[\"electrons\"] - 20) < 0.05, "
                "d[\"printed\"][\"x0\"] == (\"%.7g\" % d[\"x0\"]).lstrip(\"0\")"),
            "classic 500 True True -1 True True True\n");
}

TEST(SolveMethodEndToEnd, BothGivesTheRelativeDifferencesOfTheTwoSchemes) {
  if (!testing::HavePython()) GTEST_SKIP() << "no python3";
  const std::string dir = testing::MakeTempDir();
  const testing::BinaryRun run = testing::RunBinary(
      "", dir, {}, {"solve", "10", "9", "--method", "both", "--np", "2000", "--format=json"});
  const testing::BinaryRun text =
      testing::RunBinary("", dir, {}, {"solve", "10", "9", "--method", "both", "--np", "2000"});
  rmdir(dir.c_str());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The differences are given to 3 significant digits.
  EXPECT_EQ(testing::ParsedByPython(
                run.out,
                "d[\"NP\"], all(abs((d[\"classic\"][k] - d[\"precise\"][k]) / d[\"precise\"][k] "
                "- d[\"relative_difference\"][k]) < 6e-3 * abs(d[\"relative_difference\"][k]) "
                "+ 1e-12 for k in (\"x0\", \"r0\", \"electrons\", \"Ef\", \"mean_radius\")), "
                "abs(d[\"precise\"][\"electrons\"] - 9) < 1e-9, "
                "all(abs(v) < 1e-2 for v in d[\"relative_difference\"].values())"),
            "2000 True True True\n");
  ASSERT_EQ(text.exitCode, 0) << text.err;
  for (const char* start :
       {"Z ", "N ", "NP ", "x0 ", "r0 (bohr) ", "electrons ", "Ef (hartree) ", "<r> (bohr) "}) {
    EXPECT_NE(("\n" + text.out).find(std::string("\n") + start), std::string::npos)
        << start << text.out;
  }
  EXPECT_NE(text.out.find("precise"), std::string::npos);
  EXPECT_NE(text.out.find("relative difference"), std::string::npos);
}

}  // namespace
}  // namespace tfion
