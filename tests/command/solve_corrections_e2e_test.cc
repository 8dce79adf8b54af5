// `tfion solve --corrections` through the real binary: the four lines after
// E worked out from the neutral atom's constants (c_TF, c_D, found
// independently: see tests/precise/atom_corrections_test.cc), the JSON keys
// in their place with the relations they must keep, the batch's columns,
// and every refusal the same with the option as without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

#include "support/python_json.h"
#include "support/run_binary.h"

namespace tfion {
namespace {

testing::BinaryRun RunCommand(const std::vector<std::string>& args, const std::string& input = "") {
  const std::string dir = testing::MakeTempDir();
  testing::BinaryRun run = testing::RunBinary(input, dir, {}, args);
  rmdir(dir.c_str());
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0, end;
  while ((end = text.find('\n', start)) != std::string::npos) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

TEST(SolveCorrectionsEndToEnd, TextAddsFourLinesAfterEFromTheAtomsConstants) {
  // Z = 1: E = -c_TF = -0.76874512421366167, Scott 1/2, exchange
  // -c_D = -0.22082741181172744, quantum -(2/9) c_D = -0.049072758180383875,
  // corrected -0.53864529420577299; at 12 digits, as %g keeps its zeros.
  const testing::BinaryRun plain = RunCommand({"solve", "1", "1", "--digits", "12"});
  const testing::BinaryRun run = RunCommand({"solve", "1", "1", "--digits", "12", "--corrections"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  std::vector<std::string> expected = Lines(plain.out);
  ASSERT_EQ(expected.size(), 12u);
  ASSERT_EQ(expected[10], "E          -0.768745124214 hartree");
  expected.insert(expected.begin() + 11,
                  {"Scott      0.500000000000 hartree", "exchange   -0.220827411812 hartree",
                   "quantum    -0.0490727581804 hartree", "corrected  -0.538645294206 hartree"});
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
  // The error line, its number now the largest of the corrections' too.
  EXPECT_EQ(lines.back().substr(0, 11), "error      ");
  EXPECT_NE(lines.back().find(" (relative, estimated bound)"), std::string::npos);
}

TEST(SolveCorrectionsEndToEnd, JsonHasTheKeysAfterEAndTheirRelations) {
  if (!testing::HavePython()) GTEST_SKIP() << "no python3";
  const testing::BinaryRun run =
      RunCommand({"solve", "26", "20", "--format", "json", "--corrections"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(testing::ParsedByPython(run.out, "list(d)"),
            "['Z', 'N', 'q', 'b', 'x0', 'r0', 'minus_phi_prime_0', 'Ef', 'electrons', "
            "'mean_radius', 'E', 'E_scott', 'E_exchange', 'E_quantum', 'E_corrected', "
            "'relative_error', 'units', 'shots']\n");
  EXPECT_EQ(testing::ParsedByPython(run.out, "list(d[\"relative_error\"])[5:]"),
            "['E_exchange', 'E_quantum', 'E_corrected']\n");
  EXPECT_EQ(testing::ParsedByPython(run.out, "d[\"E_scott\"] == 338"), "True\n");
  EXPECT_EQ(testing::ParsedByPython(
                run.out,
                "abs(d[\"E_quantum\"] / d[\"E_exchange\"] - 2 / 9) < 1e-15 and "
                "abs(d[\"E_corrected\"] - d[\"E\"] - d[\"E_scott\"] - d[\"E_exchange\"] - "
                "d[\"E_quantum\"]) < 1e-12 * abs(d[\"E\"])"),
            "True\n");
}

TEST(SolveCorrectionsEndToEnd, BatchAddsFourColumnsAtTheEnd) {
  const testing::BinaryRun run =
      RunCommand({"solve", "--batch", "-", "--corrections"}, "1 1\n2 3\n");
  EXPECT_EQ(run.exitCode, 1);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "line,Z,N,q,b (bohr),x0,r0 (bohr),slope -phi'(0),Ef (hartree),electrons,<r> "
            "(bohr),E (hartree),relative error estimate,E_scott (hartree),E_exchange "
            "(hartree),E_quantum (hartree),E_corrected (hartree)");
  // The 17-digit values of Z = 1: 1/2, -c_D, -(2/9) c_D, -c_TF + 1/2 - (11/9) c_D.
  EXPECT_NE(lines[1].find(",0.5,-0.22082741181172744,-0.049072758180383875,"
                          "-0.53864529420577299"),
            std::string::npos)
      << lines[1];
  const testing::BinaryRun plain = RunCommand({"solve", "--batch", "-"}, "1 1\n2 3\n");
  EXPECT_EQ(run.err, plain.err);
  // The bare quantities' columns are unchanged; only the error estimate
  // (now also of the corrections) may move.
  const std::string before = Lines(plain.out)[1];
  auto head = [](const std::string& row) { return row.substr(0, row.find(",-0.768745")); };
  EXPECT_EQ(head(lines[1]), head(before));
  EXPECT_EQ(head(before), "1,1,1,0,0.88534137700011356,inf,inf,1.5880710226113753,0,1," +
                              head(before).substr(head(before).rfind(',') + 1));
}

TEST(SolveCorrectionsEndToEnd, RefusalsAreThoseWithoutTheOption) {
  const std::vector<std::vector<std::string>> bad = {
      {"solve", "26", "27"}, {"solve", "iron", "20"}, {"solve", "26"},
      {"solve", "0", "1"},   {"solve", "26", "nan"},  {"solve", "26", "20", "--digits", "0"},
  };
  for (std::vector<std::string> args : bad) {
    const testing::BinaryRun plain = RunCommand(args);
    args.push_back("--corrections");
    const testing::BinaryRun run = RunCommand(args);
    SCOPED_TRACE(plain.err);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, plain.err);
    EXPECT_EQ(run.out, "");
  }
  const struct {
    std::vector<std::string> args;
    std::string err;
  } own[] = {
      {{"solve", "26", "20", "--method", "classic", "--corrections"},
       "tfion solve: --corrections is for the precise solver; it cannot go with --method "
       "classic or both (see tfion solve --help)\n"},
      {{"solve", "26", "20", "--corrections=yes"},
       "tfion solve: --corrections takes no value (see tfion solve --help)\n"},
      {{"solve", "26", "20", "--table", "-", "--corrections"},
       "tfion solve: --table - writes the table to standard output in place of the report; "
       "--corrections is for the report (see tfion solve --help)\n"},
  };
  for (const auto& c : own) {
    const testing::BinaryRun run = RunCommand(c.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace tfion
