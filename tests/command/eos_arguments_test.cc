// The arguments of `tfion eos`: the mode each command line asks for, the
// material's options as typed, the lists of a table, and the one-line
// reason for each refusal, worked out from the rules of what goes with what.
#include "command/eos_arguments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace tfion {
namespace {

using Args = std::vector<std::string>;

TEST(EosArguments, ReadsEachModeWithItsOptions) {
  const struct {
    Args args;
    EosMode mode;
    bool table;
    EosFormat format;
    int digits;
  } cases[] = {
      {{"Al", "--density", "2.7", "--temperature", "1"},
       EosMode::kStates,
       false,
       EosFormat::kText,
       0},
      {{"--temperature=0", "--format=json", "--density=2.7", "13", "--digits", "21"},
       EosMode::kStates,
       false,
       EosFormat::kJson,
       21},
      {{"CH", "--density", "0.01:10:5", "--temperature", "1"},
       EosMode::kStates,
       true,
       EosFormat::kText,
       0},
      {{"H2O", "--density", "1", "--temperature", "0,1:100:3", "--format", "json", "--jobs", "2"},
       EosMode::kStates,
       true,
       EosFormat::kJson,
       0},
      {{"Cu", "--reference", "--format", "json"}, EosMode::kReference, false, EosFormat::kJson, 0},
      {{"Al", "--critical-point", "--maxwell"},
       EosMode::kCriticalPoint,
       false,
       EosFormat::kText,
       0},
      {{"Al", "--hugoniot", "--initial-density", "1.35", "--initial-temperature", "0.0253",
        "--pressure-max", "1000", "--format", "csv", "--output", "h.csv"},
       EosMode::kHugoniot,
       false,
       EosFormat::kCsv,
       0},
      {{"Al", "--sesame", "al.ses", "--material-id", "3717", "--jobs", "6"},
       EosMode::kSesame,
       false,
       EosFormat::kText,
       0},
      {{"Fe", "--sesame", "fe.ses", "--density", "1e-3:10:20", "--linear", "density"},
       EosMode::kSesame,
       false,
       EosFormat::kText,
       0},
      // "--" before a material that looks like an option is still the material.
      {{"--density", "1", "--temperature", "1", "--", "DT"},
       EosMode::kStates,
       false,
       EosFormat::kText,
       0},
  };
  for (const auto& c : cases) {
    const ParsedEosArguments parsed = ParseEosArguments(c.args);
    ASSERT_EQ(parsed.error, "") << c.args[0];
    EXPECT_EQ(parsed.request.mode, c.mode) << c.args[0];
    EXPECT_EQ(parsed.request.Table(), c.table) << c.args[0];
    EXPECT_EQ(parsed.request.format, c.format) << c.args[0];
    EXPECT_EQ(parsed.request.digits, c.digits) << c.args[0];
  }
  EXPECT_TRUE(ParseEosArguments({"--help"}).request.help);
  EXPECT_TRUE(ParseEosArguments({"Al", "-h", "--bogus"}).request.help);
  EXPECT_TRUE(ParseEosArguments({"--version"}).request.version);
}

TEST(EosArguments, KeepsTheMaterialsNumbersAsTyped) {
  const ParsedEosArguments parsed =
      ParseEosArguments({"C1H1.38", "--density", "1.05", "--temperature", "2",
                         "--reference-density", "1.050", "--bulk-modulus", " 4.5e0 ", "--maxwell"});
  ASSERT_EQ(parsed.error, "");
  const MaterialRequest& material = parsed.request.material;
  EXPECT_EQ(material.name, "C1H1.38");
  ASSERT_TRUE(material.referenceDensity && material.bulkModulus);
  EXPECT_EQ(*material.referenceDensity, TextNumber("1.050"));
  EXPECT_EQ(*material.bulkModulus, TextNumber(" 4.5e0 "));
  EXPECT_TRUE(material.bonding);
  EXPECT_TRUE(material.maxwell);
  const EosRequest state = parsed.request.StateAt(1.05L, 2.0L);
  EXPECT_EQ(state.density, Number(1.05L));
  EXPECT_EQ(state.temperature, Number(2.0L));
  EXPECT_EQ(state.material.name, "C1H1.38");

  const ParsedEosArguments bare =
      ParseEosArguments({"Al", "--no-bonding", "--density", "2.7", "--temperature", "0"});
  ASSERT_EQ(bare.error, "");
  EXPECT_FALSE(bare.request.material.bonding);
  EXPECT_FALSE(bare.request.material.maxwell);
  EXPECT_FALSE(bare.request.material.referenceDensity || bare.request.material.bulkModulus);

  const ParsedEosArguments hugoniot =
      ParseEosArguments({"Al", "--hugoniot", "--initial-density", "2.0", "--pressure-max", "1e3",
                         "--plot", "h.svg", "--force"});
  ASSERT_EQ(hugoniot.error, "");
  EXPECT_EQ(hugoniot.request.initialDensity, TextNumber("2.0"));
  EXPECT_FALSE(hugoniot.request.initialTemperature);
  EXPECT_EQ(hugoniot.request.pressureMax, TextNumber("1e3"));
  EXPECT_EQ(hugoniot.request.plotPath, "h.svg");
  EXPECT_TRUE(hugoniot.request.force);

  const ParsedEosArguments sesame = ParseEosArguments({"Al", "--sesame", "a.ses"});
  ASSERT_EQ(sesame.error, "");
  EXPECT_EQ(sesame.request.sesamePath, "a.ses");
  EXPECT_FALSE(sesame.request.materialId);
  EXPECT_EQ(ParseEosArguments({"Al", "--sesame", "a", "--material-id", "999999"})
                .request.materialId.value_or(0),
            999999u);
}

TEST(EosArguments, ReadsTheListsAsTheCellDoes) {
  const ParsedEosArguments parsed =
      ParseEosArguments({"Al", "--density", "1e-2:1e2:5", "--temperature", "0,1,10:1000:3",
                         "--linear", "temperature", "--output", "t.csv", "--force"});
  ASSERT_EQ(parsed.error, "");
  const EosArguments& request = parsed.request;
  EXPECT_EQ(request.density.count, 5u);
  EXPECT_EQ(request.temperature.count, 5u);
  EXPECT_FALSE(request.linearDensity);
  EXPECT_TRUE(request.linearTemperature);
  EXPECT_EQ(request.outputPath, "t.csv");
  const std::vector<long double> densities = CellValueList(request.density, false);
  ASSERT_EQ(densities.size(), 5u);
  // A range over whole decades lands on the powers of ten.
  const long double decades[] = {1e-2L, 1e-1L, 1.0L, 10.0L, 100.0L};
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_LT(std::fabs(densities[k] / decades[k] - 1), 1e-15L) << k;
  }
  EXPECT_EQ(CellValueList(request.temperature, true),
            (std::vector<long double>{0, 1, 10, 505, 1000}));
}

TEST(EosArguments, RefusesWithOneLineNamingTheFault) {
  const Args state{"--density", "2.7", "--temperature", "1"};
  auto with = [&state](Args more) {
    Args args{"Al"};
    args.insert(args.end(), state.begin(), state.end());
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  const struct {
    Args args;
    std::string error;
  } cases[] = {
      {{}, "missing the material: an element (Al or 13) or a formula (CH, H2O)"},
      {{"--density", "1", "--temperature", "1"},
       "missing the material: an element (Al or 13) or a formula (CH, H2O)"},
      {with({"Cu"}), "unexpected argument 'Cu' (only the material is given)"},
      {with({"--bogus"}), "unknown option '--bogus'"},
      {{"Al", "--temperature", "1"}, "missing --density RHO (g/cm3)"},
      {{"Al", "--density", "1"}, "missing --temperature T (eV)"},
      {{"Al", "--density", "x", "--temperature", "1"}, "the density is not a number: 'x'"},
      {{"Al", "--density", "1", "--temperature", "1:0.5:3"},
       "--temperature FROM:TO:COUNT runs upwards: FROM must not exceed TO, not '1:0.5:3'"},
      {{"Al", "--density", "2", "--density", "3", "--temperature", "1"},
       "--density is given twice"},
      {with({"--reference"}),
       "--reference takes no --density: it gives the material's reference data"},
      {{"Al", "--critical-point", "--temperature", "1"},
       "--critical-point takes no --temperature: it finds the critical point itself"},
      {{"Al", "--hugoniot", "--density", "1"},
       "--hugoniot takes no --density: it starts from --initial-density and "
       "--initial-temperature"},
      {{"Al", "--hugoniot", "--sesame", "a.ses"},
       "--hugoniot and --sesame ask for different answers: give one of them"},
      {{"Al", "--reference", "--critical-point"},
       "--reference and --critical-point ask for different answers: give one of them"},
      {with({"--initial-density", "2"}), "--initial-density is for --hugoniot"},
      {with({"--initial-temperature", "0.1"}), "--initial-temperature is for --hugoniot"},
      {with({"--pressure-max", "10"}), "--pressure-max is for --hugoniot"},
      {with({"--material-id", "7"}), "--material-id is for --sesame"},
      {{"Al", "--sesame", "a", "--material-id", "1000000"},
       "--material-id wants a whole number from 1 to 999999, not '1000000'"},
      {{"Al", "--sesame", "a", "--material-id", "0"},
       "--material-id wants a whole number from 1 to 999999, not '0'"},
      {with({"--no-bonding", "--bulk-modulus", "70"}),
       "--bulk-modulus fits the bonding correction, which --no-bonding leaves out"},
      {with({"--format", "xml"}), "--format must be text, json or csv, not 'xml'"},
      {with({"--format", "csv"}),
       "--format csv is for a table or a Hugoniot; one state is text or json"},
      {{"Al", "--reference", "--format", "csv"},
       "--format csv is for a table or a Hugoniot; --reference is text or json"},
      {{"Al", "--density", "1:2:3", "--temperature", "1", "--format", "text"},
       "--format text is for one state; a table is csv or json"},
      {{"Al", "--hugoniot", "--format", "text"},
       "--format text is for one state; a Hugoniot is csv or json"},
      {{"Al", "--sesame", "a", "--format", "json"},
       "--format is not for --sesame: it writes the SESAME text form"},
      {{"Al", "--sesame", "a", "--digits", "9"},
       "--digits is not for --sesame: its words have fixed widths"},
      {with({"--digits", "22"}), "--digits needs a whole number from 1 to 21, not '22'"},
      {with({"--jobs", "2"}),
       "--jobs is for a table or --sesame; one state is solved on one thread"},
      {{"Al", "--hugoniot", "--jobs", "2"},
       "--jobs is for a table or --sesame; a Hugoniot is solved on one thread"},
      {with({"--jobs", "0"}), "--jobs wants a whole number from 1 to 1024, not '0'"},
      {with({"--output", "o.csv"}),
       "--output is for the rows of a table or a Hugoniot, not for one state"},
      {{"Al", "--sesame", "a", "--output", "o"},
       "--output is for the rows of a table or a Hugoniot, not for --sesame"},
      {{"Al", "--density", "1:2:3", "--temperature", "1", "--output", "-"},
       "--output needs a file name: without it the answer goes to standard output"},
      {{"Al", "--sesame", ""}, "--sesame needs a file name, not an empty one"},
      {{"Al", "--sesame"}, "--sesame needs a file name"},
      {with({"--plot", "p.svg"}),
       "--plot draws isotherms P(rho): give --density a range FROM:TO:COUNT, or --hugoniot"},
      {{"Al", "--density", "1", "--temperature", "1:10:3", "--plot", "p.svg"},
       "--plot draws isotherms P(rho): give --density a range FROM:TO:COUNT, or --hugoniot"},
      {with({"--force"}), "--force is for --output, --plot or --sesame"},
      {with({"--linear"}), "--linear is for a range FROM:TO:COUNT"},
      {{"Al", "--density", "1:2:3", "--temperature", "1", "--linear", "temperature"},
       "--linear temperature is for a range of --temperature"},
      {{"Al", "--density", "1", "--temperature", "0:10:3"},
       "--temperature starts at 0, which a logarithmic range cannot; give --linear or a FROM "
       "above 0, or 0 as a value of its own (0,0.01:1e5:40)"},
      {{"Al", "--density", "1e-3:1e4:1000", "--temperature", "1:1e5:101"},
       "the table would hold 101000 states; at most 100000"},
  };
  for (const auto& c : cases) {
    const ParsedEosArguments parsed = ParseEosArguments(c.args);
    EXPECT_EQ(parsed.error, c.error) << (c.args.empty() ? "" : c.args.back());
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
  }
}

TEST(EosArguments, ARefusalQuotingBytesShownEscapedStaysAFewLinesLong) {
  // Sixty tabs, each shown as \x09: the refusals that quote an item, or two,
  // cut them short enough to stay within 240 bytes.
  const std::string tabs(60, '\t');
  const std::string lists[] = {"1:1" + tabs + ":5", "1:2" + tabs + ":1", "1" + tabs + ",1" + tabs,
                               "1:2:" + tabs, "1," + tabs};
  for (const std::string& list : lists) {
    for (const char* option : {"--density", "--temperature"}) {
      const ParsedEosArguments parsed = ParseEosArguments(
          {"Al", option, list, std::string(option) == "--density" ? "--temperature" : "--density",
           "1"});
      ASSERT_NE(parsed.error, "") << list;
      EXPECT_LE(parsed.error.size(), 240u) << parsed.error;
      EXPECT_EQ(parsed.error.find('\t'), std::string::npos) << parsed.error;
    }
  }
}

TEST(EosArguments, UsageFitsATerminalAndNamesEveryOption) {
  const std::string usage = EosUsage();
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  for (const char* option : {"--density",      "--temperature",     "--reference-density",
                             "--bulk-modulus", "--no-bonding",      "--maxwell",
                             "--format",       "--digits",          "--linear",
                             "--jobs",         "--output",          "--plot",
                             "--force",        "--reference",       "--critical-point",
                             "--hugoniot",     "--initial-density", "--initial-temperature",
                             "--pressure-max", "--sesame",          "--material-id",
                             "--help",         "--version"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace tfion
