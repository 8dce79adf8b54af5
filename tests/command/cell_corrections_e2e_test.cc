// `tfion cell --corrections` through the real binary: the text form's added
// lines, the JSON's added keys in their order (read by Python's json), the
// CSV columns of a table and a batch's JSON Lines, and the warning where the
// correction is not small: exit 0, one line on standard error, the same
// text under "warning", with Delta P / P to two digits as the JSON's own
// numbers give it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/python_json.h"
#include "support/run_binary.h"

namespace tfion {
namespace {

testing::BinaryRun RunCell(const std::vector<std::string>& args, const std::string& input = "") {
  const std::string dir = testing::MakeTempDir();
  std::vector<std::string> all = {"cell"};
  all.insert(all.end(), args.begin(), args.end());
  testing::BinaryRun run = testing::RunBinary(input, dir, {}, all);
  std::filesystem::remove_all(dir);
  return run;
}

// The labels of a text report's lines, each the text before the value's
// column (11 characters), blanks dropped.
std::vector<std::string> Labels(const std::string& text) {
  std::vector<std::string> labels;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    std::string label = text.substr(start, 11);
    label.erase(label.find_last_not_of(' ') + 1);
    labels.push_back(label);
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return labels;
}

// What Python's json prints for `expression` over the parsed object d,
// without its line end.
std::string Py(const std::string& json, const std::string& expression) {
  std::string printed = testing::ParsedByPython(json, expression);
  if (!printed.empty() && printed.back() == '\n') printed.pop_back();
  return printed;
}

const char* kWarningHead = "the quantum and exchange correction is not small here (Delta P / P = ";
const char* kWarningTail = "): a first-order shift, not to be trusted as a small one";

TEST(CellCorrectionsEndToEnd, TheTextAddsTheShiftsAndTheTotalsOneALine) {
  const testing::BinaryRun plain = RunCell({"79", "--radius", "0.8", "--temperature", "100"});
  const testing::BinaryRun run =
      RunCell({"79", "--radius", "0.8", "--temperature", "100", "--corrections"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");  // a shift of a tenth: no warning
  // The plain report first, unchanged, then the twelve lines.
  ASSERT_EQ(run.out.compare(0, plain.out.size(), plain.out), 0) << run.out;
  const std::vector<std::string> added = Labels(run.out.substr(plain.out.size()));
  const std::vector<std::string> expected = {"dmu",    "dP",     "dP",      "dE",
                                             "dF",     "dS",     "mu corr", "P corr",
                                             "P corr", "E corr", "F corr",  "S corr"};
  EXPECT_EQ(added, expected);
  EXPECT_NE(run.out.find(" hartree (quantum and exchange correction)\n"), std::string::npos);
}

TEST(CellCorrectionsEndToEnd, TheJsonAddsItsKeysAndAWarningWhereTheShiftIsLarge) {
  if (!testing::HavePython()) GTEST_SKIP() << "no python3";
  const testing::BinaryRun run =
      RunCell({"13", "--density", "2.7", "--mass", "26.9815385", "--temperature", "1",
               "--corrections", "--format", "json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Py(run.out, "\" \".join(list(d)[16:])"),
            "delta_mu_hartree delta_pressure_hartree_bohr3 delta_pressure_GPa "
            "delta_energy_hartree delta_free_energy_hartree delta_entropy_kB corrected warning");
  EXPECT_EQ(Py(run.out, "\" \".join(d[\"corrected\"])"),
            "mu_hartree pressure_hartree_bohr3 pressure_GPa energy_hartree free_energy_hartree "
            "entropy_kB");
  EXPECT_EQ(Py(run.out,
               "abs(d[\"corrected\"][\"pressure_hartree_bohr3\"] - "
               "d[\"pressure_hartree_bohr3\"] - d[\"delta_pressure_hartree_bohr3\"]) "
               "< 1e-15 * d[\"pressure_hartree_bohr3\"]"),
            "True");
  // Aluminium at its normal density and 1 eV: the shift passes P itself.
  const double share = std::strtod(Py(run.out,
                                      "repr(d[\"delta_pressure_hartree_bohr3\"] / "
                                      "d[\"pressure_hartree_bohr3\"])")
                                       .c_str(),
                                   nullptr);
  char shown[32];
  std::snprintf(shown, sizeof shown, "%.2g", share);
  const std::string warning = kWarningHead + std::string(shown) + kWarningTail;
  EXPECT_LT(share, -0.5);
  EXPECT_EQ(run.err, "tfion cell: warning: " + warning + "\n");
  EXPECT_EQ(Py(run.out, "d[\"warning\"]"), warning);
}

TEST(CellCorrectionsEndToEnd, TablesAndBatchesCarryTheCorrection) {
  if (!testing::HavePython()) GTEST_SKIP() << "no python3";
  const testing::BinaryRun table =
      RunCell({"79", "--radius", "0.8", "--temperature", "10,100", "--corrections"});
  ASSERT_EQ(table.exitCode, 0) << table.err;
  const std::string header = table.out.substr(0, table.out.find('\n'));
  const std::string added =
      ",dmu (hartree),dP (hartree/bohr3),dP (GPa),dE (hartree),dF (hartree),dS (kB),"
      "corrected mu (hartree),corrected P (hartree/bohr3),corrected P (GPa),"
      "corrected E (hartree),corrected F (hartree),corrected S (kB),warning";
  ASSERT_GT(header.size(), std::string(added).size());
  EXPECT_EQ(header.substr(header.size() - std::string(added).size()), added);
  EXPECT_EQ(header.substr(0, header.size() - std::string(added).size()),
            RunCell({"79", "--radius", "0.8", "--temperature", "10,100"})
                .out.substr(0, header.size() - std::string(added).size()));
  // A batch: one state small, one not; each line's JSON with its warning.
  const testing::BinaryRun batch = RunCell({"--batch", "-", "--corrections", "--format", "json"},
                                           "79 196.96657 1000 100\n13 26.9815385 2.7 1\n");
  ASSERT_EQ(batch.exitCode, 0) << batch.err;
  const std::string second = batch.out.substr(batch.out.find('\n') + 1);
  EXPECT_EQ(Py(batch.out.substr(0, batch.out.find('\n')), "d[\"warning\"]"), "None");
  EXPECT_EQ(Py(second, "d[\"line\"], d[\"warning\"].startswith(\"the quantum and exchange\")"),
            "2 True");
  EXPECT_EQ(batch.err.rfind("standard input:2: warning: " + std::string(kWarningHead), 0), 0u)
      << batch.err;
  EXPECT_EQ(batch.err.find('\n'), batch.err.size() - 1) << batch.err;
}

}  // namespace
}  // namespace tfion
