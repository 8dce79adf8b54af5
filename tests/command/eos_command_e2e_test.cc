// `tfion eos` through the real binary. Bad input is one line on standard
// error with exit status 2 and nothing on standard output; a state's JSON,
// read by Python, has the keys of the interface in their order; its numbers
// obey the laws that fix them whatever the model (the parts add up to the
// totals, E = F + T S, T in K from the eV, the ideal plasma's pressure at a
// high temperature, P = 0 and E = 0 at the cold reference state, rho dP/drho
// = B0 there); a table's CSV header is the JSON keys flattened and its rows
// run density outer; --output writes the same bytes to a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/python_json.h"
#include "support/run_binary.h"

namespace tfion {
namespace {

// The binary with these arguments, in `dir` (a fresh directory, removed
// afterwards, when none is given).
testing::BinaryRun RunEos(const std::vector<std::string>& args, const std::string& dir = "") {
  const std::string where = dir.empty() ? testing::MakeTempDir() : dir;
  std::vector<std::string> all = {"eos"};
  all.insert(all.end(), args.begin(), args.end());
  testing::BinaryRun run = testing::RunBinary("", where, {}, all);
  if (dir.empty()) rmdir(where.c_str());
  return run;
}

long double Number(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

// The fields of one CSV line (the program's fields hold no quotes or commas).
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The columns of a table, worked out from the rule: the keys of one state's
// JSON in their order, each part after its object's key and a dot.
std::vector<std::string> ExpectedColumns() {
  std::vector<std::string> columns{"material",
                                   "Z",
                                   "A",
                                   "density_g_cm3",
                                   "temperature_eV",
                                   "temperature_K",
                                   "pressure_GPa",
                                   "energy_MJ_kg",
                                   "free_energy_MJ_kg",
                                   "entropy_MJ_kg_K"};
  for (const char* object : {"pressure_parts_GPa", "energy_parts_MJ_kg", "free_energy_parts_MJ_kg",
                             "entropy_parts_MJ_kg_K"}) {
    for (const char* part : {"electron", "ion", "bonding"}) {
      columns.push_back(std::string(object) + "." + part);
    }
  }
  for (const char* key : {"cv_MJ_kg_K", "dp_dt_GPa_K", "dp_drho_GPa_cm3_g", "sound_speed_km_s",
                          "gruneisen", "zstar", "phase", "relative_error"}) {
    columns.emplace_back(key);
  }
  return columns;
}

// A table's row as column -> field.
std::map<std::string, std::string> RowOf(const std::string& line) {
  const std::vector<std::string> columns = ExpectedColumns();
  const std::vector<std::string> fields = Fields(line);
  std::map<std::string, std::string> row;
  for (std::size_t k = 0; k < columns.size() && k < fields.size(); ++k) {
    row[columns[k]] = fields[k];
  }
  return row;
}

constexpr long double kAvogadro = 6.02214076e23L;        // 1/mol, exact
constexpr long double kElectronVolt = 1.602176634e-19L;  // J, exact
constexpr long double kBoltzmann = 1.380649e-23L;        // J/K, exact
constexpr long double kAluminiumMass = 26.9815384L;      // g/mol, IUPAC 2021

TEST(EosCommandEndToEnd, EveryBadInputIsOneLineOnStandardErrorWithStatusTwo) {
  // The parser's own refusals, worked out from its rules, and the library's,
  // recognised by what they name.
  const struct {
    std::vector<std::string> args;
    std::string named;  // the whole reason, or a word it must hold
    bool whole;
  } cases[] = {
      {{}, "missing the material: an element (Al or 13) or a formula (CH, H2O)", true},
      {{"Al", "--density", "1"}, "missing --temperature T (eV)", true},
      {{"Al", "--density", "1", "--temperature", "1", "--format", "csv"},
       "--format csv is for a table or a Hugoniot; one state is text or json",
       true},
      {{"Xx", "--density", "1", "--temperature", "1"}, "'Xx'", false},
      {{"C0H", "--density", "1", "--temperature", "1"}, "'C0H'", false},
      {{"H-2", "--density", "1", "--temperature", "1"}, "'H-2'", false},
      {{"Al", "--density", "-1", "--temperature", "1"}, "density", false},
      {{"Al", "--density", "0", "--temperature", "1"}, "density", false},
      {{"Al", "--density", "1", "--temperature", "-1"}, "temperature", false},
      {{"Al", "--density", "nan", "--temperature", "1"}, "density", false},
      {{"Al", "--density", "1", "--temperature", "inf"}, "temperature", false},
      {{"Al", "--density", "1:inf:3", "--temperature", "1"}, "density", false},
      // Plutonium has no built-in reference data for its bonding correction.
      {{"Pu", "--density", "19", "--temperature", "1"}, "--reference-density", false},
      {{"Al", "--density", "2", "--temperature", "1", "--bulk-modulus", "x"},
       "--bulk-modulus",
       false},
      {{"Al", "--density", "2", "--temperature", "1", "--reference-density", "-2"},
       "--reference-density",
       false},
      {{"Xx", "--reference"}, "'Xx'", false},
  };
  for (const auto& c : cases) {
    const testing::BinaryRun run = RunEos(c.args);
    const std::string label = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(run.exitCode, 2) << label;
    EXPECT_EQ(run.out, "") << label;
    const std::string head = "tfion eos: ";
    const std::string tail = " (see tfion eos --help)\n";
    ASSERT_GT(run.err.size(), head.size() + tail.size()) << label;
    EXPECT_EQ(run.err.substr(0, head.size()), head) << run.err;
    EXPECT_EQ(run.err.substr(run.err.size() - tail.size()), tail) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    if (c.whole) {
      EXPECT_EQ(run.err, head + c.named + tail);
    } else {
      EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
    }
  }
  // Without the bonding correction the same material needs no reference data.
  const testing::BinaryRun bare =
      RunEos({"Pu", "--density", "19", "--temperature", "1", "--no-bonding"});
  EXPECT_EQ(bare.exitCode, 0) << bare.err;
}

TEST(EosCommandEndToEnd, TheJsonHoldsTheInterfacesKeysInTheirOrder) {
  if (!testing::HavePython()) GTEST_SKIP() << "python3 is not installed";
  const testing::BinaryRun run =
      RunEos({"Al", "--density", "2.7", "--temperature", "1", "--format", "json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  std::string keys;
  for (const std::string& column : ExpectedColumns()) {
    if (column.find('.') == std::string::npos) keys += (keys.empty() ? "" : ",") + column;
    if (column == "entropy_MJ_kg_K") {
      keys +=
          ",pressure_parts_GPa,energy_parts_MJ_kg,free_energy_parts_MJ_kg,entropy_parts_MJ_kg_K";
    }
  }
  EXPECT_EQ(testing::ParsedByPython(run.out, "\",\".join(d.keys())"), keys + "\n");
  EXPECT_EQ(testing::ParsedByPython(run.out,
                                    "\";\".join(\",\".join(d[k].keys()) for k in d "
                                    "if isinstance(d[k], dict))"),
            "electron,ion,bonding;electron,ion,bonding;electron,ion,bonding;electron,ion,"
            "bonding\n");
  EXPECT_EQ(testing::ParsedByPython(run.out, "d[\"material\"], d[\"Z\"], d[\"density_g_cm3\"]"),
            "Al 13 2.7\n");
  EXPECT_EQ(testing::ParsedByPython(run.out,
                                    "d[\"phase\"] in (\"solid\", \"fluid\", "
                                    "\"two-phase\")"),
            "True\n");
  // 17 significant digits by default: the total pressure's digits, counted.
  const std::string pressure =
      testing::ParsedByPython(run.out, "repr(d[\"pressure_GPa\"]).replace(\".\", \"\")");
  EXPECT_GE(pressure.size(), 16u) << pressure;
  const testing::BinaryRun wide = RunEos(
      {"Al", "--density", "2.7", "--temperature", "1", "--format", "json", "--digits", "21"});
  ASSERT_EQ(wide.exitCode, 0) << wide.err;
  const std::size_t at = wide.out.find("\"pressure_GPa\": ") + 16;
  const std::string digits = wide.out.substr(at, wide.out.find(',', at) - at);
  std::size_t significant = 0;
  bool leading = true;
  for (const char c : digits) {
    if (c == 'e') break;
    if (c >= '1' && c <= '9') leading = false;
    if (c >= '0' && c <= '9' && !leading) ++significant;
  }
  EXPECT_LE(significant, 21u) << digits;
  EXPECT_GE(significant, 18u) << digits;
}

// The numbers of one state as the JSON gives them, flattened as a table's
// columns (a table of one density and two temperatures gives two such rows).
std::vector<std::map<std::string, std::string>> TableRows(const std::vector<std::string>& args) {
  const testing::BinaryRun run = RunEos(args);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::map<std::string, std::string>> rows;
  const std::vector<std::string> lines = LinesOf(run.out);
  for (std::size_t k = 1; k < lines.size(); ++k) rows.push_back(RowOf(lines[k]));
  return rows;
}

TEST(EosCommandEndToEnd, EachStateObeysTheLawsThatFixItsNumbers) {
  const auto rows = TableRows({"Al", "--density", "0.5,2.7,10", "--temperature", "0.1,10,300"});
  ASSERT_EQ(rows.size(), 9u);
  const long double kelvinPerEv = kElectronVolt / kBoltzmann;
  for (const auto& row : rows) {
    const std::string where = row.at("density_g_cm3") + " " + row.at("temperature_eV");
    const long double t = Number(row.at("temperature_eV"));
    const long double kelvin = Number(row.at("temperature_K"));
    EXPECT_LT(std::fabs(kelvin / (t * kelvinPerEv) - 1), 1e-15L) << where;
    // Every total is the sum of its parts; E = F + T S for each.
    for (const char* total :
         {"pressure_GPa", "energy_MJ_kg", "free_energy_MJ_kg", "entropy_MJ_kg_K"}) {
      std::string object = total;
      object.insert(object.find('_'), "_parts");
      if (object.rfind("free", 0) == 0) object = std::string("free_energy_parts_MJ_kg");
      long double sum = 0;
      long double scale = 0;
      for (const char* part : {".electron", ".ion", ".bonding"}) {
        const long double value = Number(row.at(object + part));
        sum += value;
        scale = std::max(scale, std::fabs(value));
      }
      EXPECT_LE(std::fabs(sum - Number(row.at(total))), 1e-14L * scale) << where << " " << total;
    }
    for (const char* part : {"", ".electron", ".ion", ".bonding"}) {
      const std::string suffix = part;
      const auto value = [&](const char* whole, const char* parts) {
        return Number(row.at(suffix.empty() ? whole : parts + suffix));
      };
      const long double e = value("energy_MJ_kg", "energy_parts_MJ_kg");
      const long double f = value("free_energy_MJ_kg", "free_energy_parts_MJ_kg");
      const long double s = value("entropy_MJ_kg_K", "entropy_parts_MJ_kg_K");
      const long double scale = std::max({std::fabs(e), std::fabs(f), std::fabs(kelvin * s)});
      EXPECT_LE(std::fabs(e - (f + kelvin * s)), 1e-12L * scale) << where << " E = F + TS" << part;
    }
    EXPECT_EQ(Number(row.at("entropy_parts_MJ_kg_K.bonding")), 0.0L) << where;
    EXPECT_EQ(row.at("material"), "Al");
    EXPECT_EQ(row.at("Z"), "13");
  }
}

TEST(EosCommandEndToEnd, AHotDiluteMaterialIsAFullyIonisedIdealPlasma) {
  // Aluminium at 1e5 eV and 1e-3 g/cm3: every electron free, P = (1 + Z) n kT.
  const auto rows = TableRows({"Al", "--density", "1e-3", "--temperature", "1e5,2e5"});
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) {
    const long double t = Number(row.at("temperature_eV"));
    const long double n = 1e-3L / kAluminiumMass * kAvogadro * 1e6L;    // atoms per m^3
    const long double ideal = (1 + 13) * n * t * kElectronVolt / 1e9L;  // GPa
    EXPECT_LT(std::fabs(Number(row.at("pressure_GPa")) / ideal - 1), 1e-3L) << t;
    // The ions alone: n kT, a classical gas.
    EXPECT_LT(std::fabs(Number(row.at("pressure_parts_GPa.ion")) / (ideal / 14) - 1), 1e-3L);
    EXPECT_LT(std::fabs(Number(row.at("zstar")) / 13 - 1), 1e-3L) << t;
    // Its derivatives: C_V = (3/2)(1 + Z) k / m, Gamma = 2/3, and the sound
    // speed of a monatomic gas, sqrt((5/3) P / rho).
    const long double perKg = kAvogadro / (kAluminiumMass * 1e-3L);  // atoms per kg
    const long double cv = 1.5L * 14 * kBoltzmann * perKg / 1e6L;    // MJ/(kg K)
    EXPECT_LT(std::fabs(Number(row.at("cv_MJ_kg_K")) / cv - 1), 1e-3L) << t;
    EXPECT_LT(std::fabs(Number(row.at("gruneisen")) / (2.0L / 3) - 1), 1e-3L) << t;
    const long double sound = std::sqrt(5.0L / 3 * ideal * 1e9L / 1.0L) / 1e3L;  // km/s
    EXPECT_LT(std::fabs(Number(row.at("sound_speed_km_s")) / sound - 1), 1e-3L) << t;
  }
}

TEST(EosCommandEndToEnd, TheColdMaterialAtItsReferenceDensityIsTheZeroOfPressureAndEnergy) {
  if (!testing::HavePython()) GTEST_SKIP() << "python3 is not installed";
  // The reference data given on the command line, so the test fixes them.
  const testing::BinaryRun run =
      RunEos({"Al", "--density", "2.7", "--temperature", "0", "--reference-density", "2.7",
              "--bulk-modulus", "76", "--format", "json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string checks = testing::ParsedByPython(
      run.out,
      "abs(d[\"pressure_GPa\"]) <= 1e-9 * abs(d[\"pressure_parts_GPa\"][\"electron\"]), "
      "abs(d[\"energy_MJ_kg\"]) <= 1e-9 * abs(d[\"energy_parts_MJ_kg\"][\"bonding\"]) + 1e-12, "
      "abs(2.7 * d[\"dp_drho_GPa_cm3_g\"] / 76 - 1) < 1e-6");
  EXPECT_EQ(checks, "True True True\n") << run.out;
  const testing::BinaryRun reference = RunEos({"Al", "--reference", "--reference-density", "2.7",
                                               "--bulk-modulus", "76", "--format", "json"});
  ASSERT_EQ(reference.exitCode, 0) << reference.err;
  EXPECT_EQ(testing::ParsedByPython(reference.out, "\",\".join(d.keys())"),
            "material,Z,A,reference_density_g_cm3,bulk_modulus_GPa,cohesive_energy_eV,"
            "measured_cohesive_energy_eV,source\n");
  EXPECT_EQ(testing::ParsedByPython(reference.out,
                                    "d[\"reference_density_g_cm3\"], d[\"bulk_modulus_GPa\"]"),
            "2.7 76\n");
}

TEST(EosCommandEndToEnd, TheSameMaterialByAnyNameGivesTheSameState) {
  // An element by symbol, by Z, and as a formula of two of its atoms: the
  // same matter per gram.
  std::vector<std::string> outputs;
  for (const char* name : {"Al", "13", "Al2"}) {
    const testing::BinaryRun run = RunEos({name, "--density", "2", "--temperature", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    outputs.push_back(run.out.substr(run.out.find('\n')));  // all but the material's line
  }
  EXPECT_EQ(outputs[0], outputs[1]);
  EXPECT_EQ(outputs[0], outputs[2]);
}

TEST(EosCommandEndToEnd, ATableRunsDensityOuterAndWritesTheSameBytesToAFile) {
  const std::vector<std::string> args{"CH",        "--density", "0.1:10:3", "--temperature",
                                      "0,1:100:3", "--jobs",    "3"};
  const testing::BinaryRun run = RunEos(args);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = LinesOf(run.out);
  ASSERT_EQ(lines.size(), 1u + 3 * 4);
  std::string header;
  for (const std::string& column : ExpectedColumns())
    header += (header.empty() ? "" : ",") + column;
  EXPECT_EQ(lines[0], header);
  const long double densities[] = {0.1L, 1.0L, 10.0L};
  const long double temperatures[] = {0, 1, 10, 100};
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const auto row = RowOf(lines[k]);
    const long double rho = densities[(k - 1) / 4];
    const long double t = temperatures[(k - 1) % 4];
    EXPECT_LT(std::fabs(Number(row.at("density_g_cm3")) / rho - 1), 1e-15L) << lines[k];
    EXPECT_LE(std::fabs(Number(row.at("temperature_eV")) - t), 1e-15L * t) << lines[k];
    EXPECT_EQ(Fields(lines[k]).size(), ExpectedColumns().size()) << lines[k];
  }

  const std::string dir = testing::MakeTempDir();
  std::vector<std::string> toFile = args;
  toFile.insert(toFile.end(), {"--output", "ch.csv"});
  const testing::BinaryRun written = RunEos(toFile, dir);
  EXPECT_EQ(written.exitCode, 0) << written.err;
  EXPECT_EQ(written.out, "");
  EXPECT_EQ(testing::ReadFileBytes(dir + "/ch.csv"), run.out);
  // An existing file is refused before any work, unless --force.
  const testing::BinaryRun again = RunEos(toFile, dir);
  EXPECT_EQ(again.exitCode, 2);
  EXPECT_EQ(again.out, "");
  EXPECT_NE(again.err.find("ch.csv"), std::string::npos) << again.err;
  toFile.push_back("--force");
  EXPECT_EQ(RunEos(toFile, dir).exitCode, 0);
  std::remove((dir + "/ch.csv").c_str());
  rmdir(dir.c_str());

  // JSON Lines: one object a line, no header, the same numbers.
  std::vector<std::string> json = args;
  json.insert(json.end(), {"--format", "json"});
  const testing::BinaryRun lines2 = RunEos(json);
  ASSERT_EQ(lines2.exitCode, 0) << lines2.err;
  const std::vector<std::string> objects = LinesOf(lines2.out);
  ASSERT_EQ(objects.size(), 12u);
  const std::string last = RowOf(lines.back()).at("pressure_GPa");
  EXPECT_NE(objects.back().find("\"pressure_GPa\":" + last + ","), std::string::npos)
      << objects.back();
}

}  // namespace
}  // namespace tfion
