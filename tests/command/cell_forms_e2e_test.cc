// The cell command's answer forms through the real binary, worked out from
// their rules: a temperature typed "-0" is the zero and is echoed as 0 in
// the text, the JSON and the CSV of a table and a batch; a table and a
// batch as JSON Lines, read by Python's json, carry the one state's keys
// (and "line" first for a batch) and the same numbers as their CSV.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/python_json.h"
#include "support/run_binary.h"
#include "support/run_shell.h"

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

// The field of a CSV row under the column named `column` of the header.
std::string Field(const std::string& csv, std::size_t row, const std::string& column) {
  std::istringstream in(csv);
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
    rows.push_back(fields);
  }
  for (std::size_t k = 0; k < rows.at(0).size(); ++k) {
    if (rows[0][k] == column) return rows.at(row).at(k);
  }
  return "<no column " + column + ">";
}

TEST(CellFormsEndToEnd, ATemperatureOfMinusZeroIsEchoedAsZero) {
  const testing::BinaryRun text = RunCell({"13", "--radius", "3", "--temperature", "-0"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_NE(text.out.find("\nT          0 eV\n"), std::string::npos) << text.out;
  const testing::BinaryRun json =
      RunCell({"13", "--radius", "3", "--temperature", "-0", "--format", "json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  EXPECT_NE(json.out.find("\"temperature_eV\": 0,"), std::string::npos) << json.out;
  const testing::BinaryRun table =
      RunCell({"13", "--radius", "3", "--temperature=-0:1:2", "--linear"});
  ASSERT_EQ(table.exitCode, 0) << table.err;
  EXPECT_EQ(Field(table.out, 1, "T (eV)"), "0");
  EXPECT_EQ(Field(table.out, 2, "T (eV)"), "1");
  const testing::BinaryRun batch = RunCell({"--batch", "-"}, "13 26.98 2.7 -0\n");
  ASSERT_EQ(batch.exitCode, 0) << batch.err;
  EXPECT_EQ(Field(batch.out, 1, "T (eV)"), "0");
}

TEST(CellFormsEndToEnd, LinearSpacingAppliesToTheAxisItNames) {
  const struct {
    std::string linear;
    std::vector<std::string> densities;
    std::vector<std::string> temperatures;
  } cases[] = {
      {"density", {"1", "2", "3"}, {"1", "10", "100"}},
      // sqrt(3) = 1.73205080756887729352..., to the CSV's 17 digits.
      {"temperature", {"1", "1.7320508075688773", "3"}, {"1", "50.5", "100"}},
      {"both", {"1", "2", "3"}, {"1", "50.5", "100"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.linear);
    const testing::BinaryRun run = RunCell({"13", "--density", "1:3:3", "--mass", "27",
                                            "--temperature", "1:100:3", "--linear", c.linear});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (std::size_t d = 0; d < 3; ++d) {
      for (std::size_t t = 0; t < 3; ++t) {
        const std::size_t row = 1 + 3 * d + t;  // density outer, temperature inner
        EXPECT_EQ(Field(run.out, row, "density (g/cm3)"), c.densities[d]) << row;
        EXPECT_EQ(Field(run.out, row, "T (eV)"), c.temperatures[t]) << row;
      }
    }
  }
}

// Reads JSON Lines (argv[1]) and the CSV of the same states (argv[2]):
// every line parses, has exactly the keys of one state's JSON in order
// ("line" first for a batch, argv[3] the expected line numbers), and its
// numbers are the CSV's; the (density, T) pairs are argv[4], in order.
constexpr const char* kJsonLinesCheck = R"py(
import csv, json, sys
KEYS = ["Z", "A", "density_g_cm3", "temperature_eV", "radius_bohr", "x0", "mu_hartree",
        "zstar", "zstar_more_fit", "pressure_hartree_bohr3", "pressure_GPa",
        "energy_hartree", "free_energy_hartree", "entropy_kB", "electrons", "relative_error"]
COLUMNS = ["Z", "A (g/mol)", "density (g/cm3)", "T (eV)", "R (bohr)", "x0", "mu (hartree)",
           "Z*", "Z* (More's fit)", "P (hartree/bohr3)", "P (GPa)", "E (hartree)",
           "F (hartree)", "S (kB)", "electrons", "relative error estimate"]
text = open(sys.argv[1]).read()
if not text.endswith("\n"):
    sys.exit("no final newline")
objects = [json.loads(line) for line in text.splitlines()]
rows = list(csv.DictReader(open(sys.argv[2])))
numbers = [int(v) for v in sys.argv[3].split(",")] if sys.argv[3] else []
pairs = [tuple(float(v) for v in p.split("/")) for p in sys.argv[4].split(",")]
if len(objects) != len(rows) or len(objects) != len(pairs):
    sys.exit("%d objects, %d rows, %d states" % (len(objects), len(rows), len(pairs)))
for k, (o, r) in enumerate(zip(objects, rows)):
    keys = (["line"] if numbers else []) + KEYS
    if list(o.keys()) != keys:
        sys.exit("keys of object %d: %s" % (k, list(o.keys())))
    if numbers and (o["line"] != numbers[k] or int(r["line"]) != numbers[k]):
        sys.exit("line of object %d: %r" % (k, o["line"]))
    for key, column in zip(KEYS, COLUMNS):
        want = float(r[column]) if r[column] != "" else None
        # The error bound has three digits in JSON, as in one state's.
        if key == "relative_error" and abs(o[key] / want - 1) <= 5e-3:
            continue
        if o[key] != want:
            sys.exit("%s of object %d: %r, the CSV has %r" % (key, k, o[key], want))
    if (o["density_g_cm3"], o["temperature_eV"]) != pairs[k]:
        sys.exit("state %d: %r" % (k, (o["density_g_cm3"], o["temperature_eV"])))
print("ok")
)py";

class CellJsonLinesTest : public ::testing::Test {
 protected:
  CellJsonLinesTest() : dir_(testing::MakeTempDir()) {}
  ~CellJsonLinesTest() override { std::filesystem::remove_all(dir_); }
  // The JSON Lines of `args` checked against the CSV of the same arguments.
  std::string Check(const std::vector<std::string>& args, const std::string& input,
                    const std::string& lines, const std::string& pairs) {
    std::vector<std::string> json = args;
    json.insert(json.end(), {"--format", "json"});
    const testing::BinaryRun jsonRun = RunCell(json, input);
    const testing::BinaryRun csvRun = RunCell(args, input);
    EXPECT_EQ(jsonRun.err, csvRun.err);
    EXPECT_EQ(jsonRun.exitCode, csvRun.exitCode);
    std::ofstream(dir_ + "/rows.jsonl", std::ios::binary) << jsonRun.out;
    std::ofstream(dir_ + "/rows.csv", std::ios::binary) << csvRun.out;
    std::ofstream(dir_ + "/check.py", std::ios::binary) << kJsonLinesCheck;
    return testing::RunShell("python3 " + dir_ + "/check.py " + dir_ + "/rows.jsonl " + dir_ +
                             "/rows.csv '" + lines + "' '" + pairs + "'")
        .output;
  }
  std::string dir_;
};

TEST_F(CellJsonLinesTest, ATableIsOneObjectAStateWithTheKeysOfOneState) {
  if (!testing::HavePython()) GTEST_SKIP() << "python3 is not installed";
  // The cold isotherm beside a logarithmic range, at two densities.
  EXPECT_EQ(Check({"13", "--density", "1,10", "--mass", "26.98", "--temperature", "0,0.01:100:5",
                   "--digits", "17"},
                  "", "", "1/0,1/0.01,1/0.1,1/1,1/10,1/100,10/0,10/0.01,10/0.1,10/1,10/10,10/100"),
            "ok\n");
}

TEST_F(CellJsonLinesTest, ABatchPutsTheLineNumberFirstAndReportsABadLineAsTheCsvDoes) {
  if (!testing::HavePython()) GTEST_SKIP() << "python3 is not installed";
  const std::string input = "# Z A RHO T\n13 26.98 2.7 0\n13 26.98 x 1\n13 26.98 2.7 10\n";
  EXPECT_EQ(Check({"--batch", "-"}, input, "2,4", "2.7/0,2.7/10"), "ok\n");
  const testing::BinaryRun run = RunCell({"--batch", "-", "--format", "json"}, input);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "standard input:3: the density is not a number: 'x'\n");
}

}  // namespace
}  // namespace tfion
