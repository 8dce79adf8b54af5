// `tfion solve` through the real binary: every kind of bad input gives one
// line on standard error, exit status 2 and nothing on standard output; a
// good ion gives the text form or a JSON object a JSON parser accepts.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "precise/solve_ion.h"
#include "support/python_json.h"
#include "support/run_binary.h"
#include "writers/number_text.h"

namespace tfion {
namespace {

// The end of every refusal of the arguments: the hint to the help.
const std::string kHint = " (see tfion solve --help)\n";

// The binary with these arguments, in a fresh directory removed afterwards.
testing::BinaryRun RunCommand(const std::vector<std::string>& args) {
  // A directory of its own keeps each run apart from the others.
  const std::string dir = testing::MakeTempDir();
  testing::BinaryRun run = testing::RunBinary("", dir, {}, args);
  // rmdir removes only an empty directory. That is enough here because no test in this file asks
  // for a table or a plot; one that does has to remove its files first.
  rmdir(dir.c_str());
  return run;
}

TEST(SolveCommandEndToEnd, EveryBadInputIsOneLineOnStandardErrorWithStatusTwo) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"solve"}, "tfion solve: missing Z and N (see tfion solve --help)\n"},
      {{"solve", "26"}, "tfion solve: missing N (see tfion solve --help)\n"},
      {{"solve", "26", "20", "7"},
       "tfion solve: unexpected argument '7' (only Z and N are given) (see tfion solve --help)\n"},
      {{"solve", "iron", "20"},
       "tfion solve: Z is not a number: 'iron' (see tfion solve --help)\n"},
      {{"solve", "26", "20x"}, "tfion solve: N is not a number: '20x' (see tfion solve --help)\n"},
      {{"solve", "0", "1"}, "tfion solve: Z must be greater than 0 (see tfion solve --help)\n"},
      {{"solve", "-26", "1"}, "tfion solve: Z must be greater than 0 (see tfion solve --help)\n"},
      {{"solve", "26", "0"}, "tfion solve: N must be greater than 0 (see tfion solve --help)\n"},
      {{"solve", "26", "-3"}, "tfion solve: N must be greater than 0 (see tfion solve --help)\n"},
      {{"solve", "1", "1e-100001"},
       "tfion solve: N is too small: 1e-100001 rounds to 0 (the smallest extended number is "
       "about 3.6e-4951) (see tfion solve --help)\n"},
      {{"solve", "26", "26.5"},
       "tfion solve: N must not exceed Z (the model has no bound negative ion) (see tfion solve "
       "--help)\n"},
      {{"solve", "nan", "1"}, "tfion solve: Z must be a finite number (see tfion solve --help)\n"},
      {{"solve", "26", "nan"}, "tfion solve: N must be a finite number (see tfion solve --help)\n"},
      {{"solve", "inf", "1"}, "tfion solve: Z must be a finite number (see tfion solve --help)\n"},
      {{"solve", "26", "-inf"},
       "tfion solve: N must be a finite number (see tfion solve --help)\n"},
      {{"solve", "1e99999", "1"},
       "tfion solve: Z must be a finite number (see tfion solve --help)\n"},
      {{"solve", "26", "20", "--digits", "0"},
       "tfion solve: --digits needs a whole number from 1 to 21, not '0' (see tfion solve "
       "--help)\n"},
      {{"solve", "26", "20", "--format", "yaml"},
       "tfion solve: --format must be text or json, not 'yaml' (see tfion solve --help)\n"},
      {{"solve", "26", "20", "--fast"},
       "tfion solve: unknown option '--fast' (see tfion solve --help)\n"},
  };
  for (const auto& c : cases) {
    const testing::BinaryRun run = RunCommand(c.args);
    // The expected message labels the row, since it differs more visibly between rows than the
    // arguments do.
    SCOPED_TRACE(c.err);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, c.err);
    // Standard output must stay empty on a refusal, so that a script reading the report gets
    // nothing instead of a part of it.
    EXPECT_EQ(run.out, "");
  }
}

TEST(SolveCommandEndToEnd, OptionsFollowTheGnuFormsAndZAndNMayHaveBlanks) {
  // "--" ends the options, so a negative Z gets the ion check's reason.
  const testing::BinaryRun negative = RunCommand({"solve", "--", "-1", "5"});
  // Status 2 with the reason for Z shows that "-1" got through the option reader and was refused
  // by the check of the ion.
  EXPECT_EQ(negative.exitCode, 2);
  EXPECT_EQ(negative.err, "tfion solve: Z must be greater than 0" + kHint);
  EXPECT_EQ(negative.out, "");
  // A forgotten value is named, whichever option follows it.
  const testing::BinaryRun forgotten =
      RunCommand({"solve", "26", "20", "--digits", "--format", "json"});
  EXPECT_EQ(forgotten.exitCode, 2);
  EXPECT_EQ(forgotten.err, "tfion solve: --digits needs a value" + kHint);
  // Blanks around Z and N as in a batch line; --digits=6 as --digits 6.
  const testing::BinaryRun blanks = RunCommand({"solve", " 1 ", "1\t", "--digits=6"});
  EXPECT_EQ(blanks.exitCode, 0);
  EXPECT_EQ(blanks.err, "");
  // The whole reports are compared, so neither the blanks nor the '=' form may leave a trace, not
  // even in the echoed Z and N.
  EXPECT_EQ(blanks.out, RunCommand({"solve", "1", "1", "--digits", "6"}).out);
  EXPECT_EQ(blanks.out.rfind("Z          1\nN          1 (neutral atom)\n", 0), 0u) << blanks.out;
  EXPECT_NE(blanks.out.find("-phi'(0)   1.58807\n"), std::string::npos) << blanks.out;
}

TEST(SolveCommandEndToEnd, AnIonPrintsEveryQuantityWithItsUnit) {
  const testing::BinaryRun run = RunCommand({"solve", "26", "20"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  // In the order of the report. Values that follow from the input are given in full: q = (26 -
  // 20)/26 = 3/13 and the 20 electrons, both to the default 16 digits. Of the computed ones only
  // the sign or the first digits are fixed.
  const char* starts[] = {"Z          26\n", "N          20\n", "q          0.2307692307692308\n",
                          "b          0.",   "x0         ",     "r0         ",
                          "-phi'(0)   1.",   "Ef         -",    "electrons  20.00000000000000\n",
                          "<r>        0.",   "E          -",    "error      "};
  // Where the next search begins. It moves forward with each hit, so the quantities must appear in
  // the order of `starts` and not merely somewhere.
  std::size_t at = 0;
  for (const char* start : starts) {
    const std::size_t found = run.out.find(start, at);
    // An ASSERT, because going on after a miss would compute npos + 1, which is 0, and start the
    // search again from the top.
    ASSERT_NE(found, std::string::npos) << start << "\n" << run.out;
    at = found + 1;
  }
  EXPECT_NE(run.out.find(" bohr\n"), std::string::npos);
  EXPECT_NE(run.out.find(" hartree\n"), std::string::npos);
}

TEST(SolveCommandEndToEnd, DigitsSetTheSignificantDigitsOfTheTextForm) {
  // Z = N = 1 is a neutral atom, where q is 0. The radius x0 is then infinite and Ef exactly 0,
  // and both are written plainly whatever --digits says, while the electrons keep their trailing
  // zeros: 1.00000 for six digits.
  const testing::BinaryRun run = RunCommand({"solve", "1", "1", "--digits", "6"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("-phi'(0)   1.58807\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("x0         infinite\n"), std::string::npos);
  EXPECT_NE(run.out.find("Ef         0 hartree\n"), std::string::npos);
  EXPECT_NE(run.out.find("electrons  1.00000\n"), std::string::npos);
}

// The value after `"key": ` in a JSON text, as written.
std::string JsonText(const std::string& json, const std::string& key) {
  // The first match wins. A key that occurs in more than one object, as E does beside
  // "relative_error", gives the value that stands first, so a caller who wants a later one has to
  // cut the text before the call.
  const std::size_t at = json.find("\"" + key + "\": ");
  if (at == std::string::npos) return "<missing>";
  // Four characters surround the key: two quotes, the colon and the blank. For "q" the value thus
  // starts 5 characters after the match.
  const std::size_t start = at + key.size() + 4;
  // A value ends at the comma or, for the last one in its object, at the line end. This suits
  // numbers and null; a string holding a comma would be cut short.
  return json.substr(start, json.find_first_of(",\n", start) - start);
}

TEST(SolveCommandEndToEnd, QComesFromTheExactDecimalsTyped) {
  // 1 - 0.999999 is 1e-6 exactly: q is the extended value nearest 1e-6,
  // and x0 the one the solver gives for that q, to all 21 digits.
  const testing::BinaryRun run =
      RunCommand({"solve", "1", "0.999999", "--format", "json", "--digits", "21"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // q is given as the literal 1e-6L and not as 1.0L - 0.999999L. The rounding of 0.999999L, up to
  // about 2.7e-20, would weigh about 2.7e-14 against 1e-6 and show long before the 21st digit.
  const IonSolution exact = SolveIon(SolverInput{1.0L, 0.999999L, 1e-6L, 0.999999L});
  EXPECT_EQ(JsonText(run.out, "q"), SignificantText(1e-6L, 21, false));
  EXPECT_EQ(JsonText(run.out, "x0"), SignificantText(exact.quantities.x0, 21, false));
  EXPECT_EQ(JsonText(run.out, "Z") + " " + JsonText(run.out, "N"), "1 0.999999");
  // Z = 26, N = 25.999974 has the same q, so the same reduced radius.
  const testing::BinaryRun iron =
      RunCommand({"solve", "26", "25.999974", "--format", "json", "--digits", "21"});
  // (26 - 25.999974)/26 = 0.000026/26 = 1e-6, again exact only when taken from the decimals.
  EXPECT_EQ(JsonText(iron.out, "x0"), JsonText(run.out, "x0"));
}

TEST(SolveCommandEndToEnd, EchoesZAndNAsTypedInTheirNormalForm) {
  const struct {
    std::vector<std::string> args;
    std::string lines;  // the Z and N lines of the text form
  } cases[] = {
      {{"solve", "1e400", "1e400"}, "Z          1e+400\nN          1e+400 (neutral atom)\n"},
      {{"solve", "100", "99.9000000000000000014"},
       "Z          100\nN          99.9000000000000000014\n"},
      {{"solve", "+026.0", "2.60e1"}, "Z          26\nN          26 (neutral atom)\n"},
      {{"solve", "1", "0.000001"}, "Z          1\nN          1e-06\n"},
      {{"solve", "1", "0.9999999999999999999"},
       "Z          1\nN          0.9999999999999999999\nq          1.000000000000000e-19\n"},
  };
  for (const auto& c : cases) {
    const testing::BinaryRun run = RunCommand(c.args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Compares just the beginning of the report, as long as `lines` is; one row goes on to the
    // line of q.
    EXPECT_EQ(run.out.substr(0, c.lines.size()), c.lines);
  }
  // This N exceeds Z by far less than the spacing of extended numbers near 1, about 1.1e-19.
  // Rounded first, it would equal Z and pass as a neutral atom, so the comparison has to be made
  // on the decimals.
  const testing::BinaryRun above = RunCommand({"solve", "1", "1.00000000000000000000001"});
  EXPECT_EQ(above.exitCode, 2);
  EXPECT_EQ(above.err,
            "tfion solve: N must not exceed Z (the model has no bound negative ion)" + kHint);
}

TEST(SolveCommandEndToEnd, DigitsSetTheDigitsOfTheJsonToo) {
  // q = 3/13 rounded to the extended format: 0.2307692307692307692338967...
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "0.23076923076923077"}, {"3", "0.231"}, {"21", "0.230769230769230769234"}};
  for (const auto& [digits, q] : cases) {
    std::vector<std::string> args = {"solve", "26", "20", "--format", "json"};
    // An empty string means that the option is left out, which gives the 17 digits JSON has by
    // default.
    if (!digits.empty()) args.insert(args.end(), {"--digits", digits});
    const testing::BinaryRun run = RunCommand(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(JsonText(run.out, "q"), q) << digits;
  }
  // 21 digits name each extended value exactly: they read back to it.
  const testing::BinaryRun run =
      RunCommand({"solve", "26", "20", "--format", "json", "--digits", "21"});
  // The same solver called in the test gives the expected values. 26 and 20 are exact, so the
  // binary starts from the same input and the results can be compared for equality.
  const IonQuantities ion = SolveIon(26.0L, 20.0L).quantities;
  const std::pair<const char*, long double> values[] = {
      {"x0", ion.x0}, {"minus_phi_prime_0", ion.slope0}, {"E", ion.energy}};
  for (const auto& [key, value] : values) {
    EXPECT_EQ(std::strtold(JsonText(run.out, key).c_str(), nullptr), value) << key;
  }
  // The precise column of --method both follows --digits as well.
  const testing::BinaryRun both =
      RunCommand({"solve", "26", "20", "--method", "both", "--format", "json", "--digits", "4"});
  EXPECT_EQ(both.exitCode, 0) << both.err;
  // Cuts off what precedes the precise column, because JsonText takes the first match. If the key
  // is absent, substr throws for npos and the test fails.
  const std::string precise = both.out.substr(both.out.find("\"precise\""));
  // JSON drops trailing zeros: 20, where the text form would write 20.00.
  EXPECT_EQ(JsonText(precise, "electrons"), "20");
  // Only the length is compared: a sign, a point and four digits. The value of Ef is left open.
  EXPECT_EQ(JsonText(precise, "Ef").size(), std::string("-3.205").size()) << precise;
}

TEST(SolveCommandEndToEnd, OneDigitPrintsEveryQuantityInOneStyle) {
  // One digit is the edge case: 20 has more digits before the point than may be shown, so it turns
  // to exponent form, while q stays 0.2.
  const testing::BinaryRun run = RunCommand({"solve", "26", "20", "--digits", "1"});
  EXPECT_EQ(run.exitCode, 0);
  // q = 3/13 and 20 electrons: "0.2" and "2e+01", with no bare point.
  EXPECT_NE(run.out.find("q          0.2\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("electrons  2e+01\n"), std::string::npos) << run.out;
  // Three searches for a point without a digit after it: before an exponent, before a unit and at
  // the end of a line.
  EXPECT_EQ(run.out.find(".e"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find(". "), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find(".\n"), std::string::npos) << run.out;
}

TEST(SolveCommandEndToEnd, JsonIsOneObjectAParserAccepts) {
  // The JSON is judged by a real parser, so the test is skipped where python3 cannot be run.
  if (std::system("python3 -c pass >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  const testing::BinaryRun ion = RunCommand({"solve", "26", "20", "--format", "json"});
  EXPECT_EQ(ion.exitCode, 0);
  // Python prints 20 and not 20.0 because a number without a point is read as an integer, so this
  // also checks how whole values are written.
  EXPECT_EQ(testing::ParsedByPython(ion.out,
                                    "d[\"Z\"], d[\"N\"], round(d[\"electrons\"], 12), "
                                    "d[\"x0\"] > 0, d[\"relative_error\"][\"E\"] < 1e-16"),
            "26 20 20 True True\n");
  const testing::BinaryRun neutral = RunCommand({"solve", "--format=json", "26", "26"});
  EXPECT_EQ(neutral.exitCode, 0);
  // JSON has no infinity, so the radii of a neutral atom are null, which Python reads as None.
  EXPECT_EQ(testing::ParsedByPython(neutral.out, "d[\"x0\"], d[\"r0\"], d[\"Ef\"]"),
            "None None 0\n");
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
  EXPECT_EQ(run.out.rfind("Usage: tfion solve Z N", 0), 0u);
  EXPECT_EQ(run.err, "");
  // The program's own usage names the command too.
  const testing::BinaryRun top = RunCommand({"--help"});
  EXPECT_NE(top.out.find("tfion solve Z N [--digits D] [--format text|json]\n"), std::string::npos);
}

TEST(SolveCommandEndToEnd, AFullStandardOutputIsAFailure) {
  // /dev/full refuses every write: the report cannot be given.
  const std::string command = std::string(TFION_BINARY) + " solve 26 20 > /dev/full 2>/dev/null";
  // system() returns a wait status, not the exit code. It has to be tested with WIFEXITED before
  // WEXITSTATUS means anything, hence the ASSERT. The message is discarded by the command, so only
  // the status is checked.
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
}  // namespace tfion
