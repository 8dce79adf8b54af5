// `tfion eos --hugoniot`, `--critical-point` and `--plot` through the real
// binary: the Hugoniot's CSV header and JSON keys, its rows bound by the
// Rankine-Hugoniot relations, the --output and --plot files; the critical
// point's text and JSON; refusals (exit 2) and pressures out of reach (exit
// 1): one line on standard error, nothing on standard output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.h"

namespace tfion {
namespace {

testing::BinaryRun RunEos(const std::vector<std::string>& args, const std::string& dir) {
  std::vector<std::string> all = {"eos"};
  all.insert(all.end(), args.begin(), args.end());
  return testing::RunBinary("", dir, {}, all);
}

std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, at);) parts.push_back(part);
  return parts;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

long double Number(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

class EosCurvesEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testing::MakeTempDir(); }
  void TearDown() override {
    for (const char* name : {"rows.csv", "h.svg", "t.svg"})
      std::remove((dir_ + "/" + name).c_str());
    rmdir(dir_.c_str());
  }
  std::string dir_;
};

TEST_F(EosCurvesEndToEnd, TheHugoniotsRowsHoldTheRankineHugoniotRelations) {
  const testing::BinaryRun run =
      RunEos({"Al", "--hugoniot", "--initial-density", "2.7", "--pressure-max", "500"}, dir_);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Split(run.out, '\n');
  ASSERT_EQ(lines.size(), 101u);
  EXPECT_EQ(lines[0],
            "density_g_cm3,compression,temperature_eV,pressure_GPa,energy_MJ_kg,us_km_s,up_km_s");
  long double p0 = std::numeric_limits<long double>::quiet_NaN(), previous = 0.0L;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> f = Split(lines[i], ',');
    ASSERT_EQ(f.size(), 7u) << lines[i];
    const long double rho = Number(f[0]), compression = Number(f[1]), p = Number(f[3]);
    const long double us = Number(f[5]), up = Number(f[6]);
    EXPECT_NEAR(static_cast<double>(compression * 2.7L / rho), 1.0, 1e-15);
    // P - P0 = rho00 U_s u_p with one P0 for every row.
    const long double start = p - 2.7L * us * up;
    if (std::isnan(p0)) p0 = start;
    EXPECT_NEAR(static_cast<double>(start), static_cast<double>(p0),
                1e-12 * static_cast<double>(p));
    EXPECT_GT(p, previous);
    previous = p;
  }
  EXPECT_NEAR(static_cast<double>(previous), 500.0, 1e-10);
  EXPECT_GT(p0, 0.0L);  // the thermal pressure at 293 K of a solid fitted at T = 0
  EXPECT_LT(p0, 2.0L);
}

TEST_F(EosCurvesEndToEnd, JsonLinesFilesAndThePlot) {
  const std::vector<std::string> base = {"Al", "--hugoniot", "--pressure-max", "100"};
  std::vector<std::string> json = base;
  json.insert(json.end(), {"--format", "json", "--digits", "6"});
  const testing::BinaryRun lines = RunEos(json, dir_);
  ASSERT_EQ(lines.exitCode, 0) << lines.err;
  const std::vector<std::string> rows = Split(lines.out, '\n');
  ASSERT_EQ(rows.size(), 100u);
  for (const std::string& row : rows) {
    std::size_t at = 0;
    for (const char* key :
         {"{\"density_g_cm3\":", ",\"compression\":", ",\"temperature_eV\":", ",\"pressure_GPa\":",
          ",\"energy_MJ_kg\":", ",\"us_km_s\":", ",\"up_km_s\":"}) {
      const std::size_t found = row.find(key, at);
      ASSERT_NE(found, std::string::npos) << key << " in " << row;
      at = found + 1;
    }
    EXPECT_EQ(row.back(), '}');
  }
  const testing::BinaryRun plain = RunEos(base, dir_);
  std::vector<std::string> files = base;
  files.insert(files.end(), {"--output", "rows.csv", "--plot", "h.svg"});
  const testing::BinaryRun written = RunEos(files, dir_);
  ASSERT_EQ(written.exitCode, 0) << written.err;
  EXPECT_EQ(written.out, "");
  EXPECT_EQ(Slurp(dir_ + "/rows.csv"), plain.out);
  const std::string svg = Slurp(dir_ + "/h.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("Shock Hugoniot of Al"), std::string::npos);
  EXPECT_NE(svg.find("compression ρ/ρ₀₀"), std::string::npos);
  // Without --force an existing file is refused, and left as it is.
  const testing::BinaryRun again = RunEos(files, dir_);
  EXPECT_EQ(again.exitCode, 2);
  EXPECT_EQ(again.out, "");
  // The table's plot: its isotherms with the Hugoniot over them.
  const testing::BinaryRun table =
      RunEos({"Al", "--density", "1:20:6", "--temperature", "0.1,10", "--plot", "t.svg"}, dir_);
  ASSERT_EQ(table.exitCode, 0) << table.err;
  const std::string isotherms = Slurp(dir_ + "/t.svg");
  std::size_t count = 0;
  for (std::size_t at = isotherms.find("class=\"isotherm\""); at != std::string::npos;
       at = isotherms.find("class=\"isotherm\"", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 2u);
  EXPECT_NE(isotherms.find("class=\"hugoniot\""), std::string::npos);
  EXPECT_NE(isotherms.find("T = 0.1 eV"), std::string::npos);
}

TEST_F(EosCurvesEndToEnd, TheCriticalPointAsTextAndJson) {
  const testing::BinaryRun text = RunEos({"Al", "--critical-point", "--digits", "8"}, dir_);
  ASSERT_EQ(text.exitCode, 0) << text.err;
  const std::vector<std::string> lines = Split(text.out, '\n');
  ASSERT_EQ(lines.size(), 5u);
  const char* labels[] = {"material   Al", "rho_c      ", "T_c        ", "T_c        ",
                          "P_c        "};
  const char* units[] = {"", " g/cm3", " eV", " K", " GPa"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(lines[i].rfind(labels[i], 0), 0u) << lines[i];
    const std::string unit = units[i];
    EXPECT_EQ(lines[i].substr(lines[i].size() - unit.size()), unit) << lines[i];
  }
  const long double rho = Number(lines[1].substr(11)), t = Number(lines[2].substr(11));
  EXPECT_NEAR(static_cast<double>(Number(lines[3].substr(11)) / (t * 11604.51812L)), 1.0, 1e-7);
  EXPECT_GT(rho, 0.0L);
  EXPECT_LT(rho, 2.6989L);
  const testing::BinaryRun json = RunEos({"Al", "--critical-point", "--format", "json"}, dir_);
  ASSERT_EQ(json.exitCode, 0) << json.err;
  std::size_t at = 0;
  for (const char* key :
       {"\"material\": \"Al\"", "\"critical_density_g_cm3\": ", "\"critical_temperature_eV\": ",
        "\"critical_temperature_K\": ", "\"critical_pressure_GPa\": "}) {
    const std::size_t found = json.out.find(key, at);
    ASSERT_NE(found, std::string::npos) << key;
    at = found;
  }
}

TEST_F(EosCurvesEndToEnd, RefusalsAndPressuresOutOfReach) {
  const struct {
    std::vector<std::string> args;
    int exit;
    std::string start;  // of standard error
    std::string end;
  } cases[] = {
      {{"Al", "--hugoniot", "--initial-density", "-1"},
       2,
       "tfion eos: --initial-density must be greater than 0 (see tfion eos --help)\n",
       ""},
      {{"Al", "--hugoniot", "--initial-temperature", "0"},
       2,
       "tfion eos: --initial-temperature must be greater than 0 (see tfion eos --help)\n",
       ""},
      {{"Al", "--hugoniot", "--pressure-max", "0.1"},
       2,
       "tfion eos: --pressure-max (0.1 GPa) must be above the initial pressure (",
       " GPa) (see tfion eos --help)\n"},
      {{"Al", "--hugoniot", "--pressure-max", "1e1000"},
       1,
       "tfion eos: no solution: the Hugoniot of Al reaches ",
       ", not 1e+1000 GPa: the quantities of this cell lie beyond the range of extended "
       "numbers\n"},
      {{"Al", "--critical-point", "--no-bonding"},
       1,
       "tfion eos: no solution: Al has no critical point: no isotherm has a van der Waals "
       "loop\n",
       ""},
  };
  for (const auto& c : cases) {
    const testing::BinaryRun run = RunEos(c.args, dir_);
    EXPECT_EQ(run.exitCode, c.exit) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind(c.start, 0), 0u) << run.err;
    ASSERT_GE(run.err.size(), c.end.size());
    EXPECT_EQ(run.err.substr(run.err.size() - c.end.size()), c.end) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

}  // namespace
}  // namespace tfion
