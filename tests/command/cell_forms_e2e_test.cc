// The cell command's answer forms through the real binary, worked out from
// their rules: a temperature typed "-0" is the zero and is echoed as 0 in
// the text, the JSON and the CSV of a table and a batch.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace tfion
