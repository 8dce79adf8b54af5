// `tfion cell` through the real binary. Bad input is one line on standard
// error with exit status 2 and nothing on standard output; a state is
// printed with the quantities the cell's own laws and units fix (the volume
// law of R, x0 = R / b, F = E - T S, the GPa, the free atom's energy for a
// huge cold cell), its JSON read by Python; a table's CSV is read by Python
// too, its order and its fit column checked against More's formula written
// out again there; a batch goes on past a bad line and a state it cannot
// solve; the plot holds the table's own states.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "support/cell_report_lines.h"
#include "support/python_json.h"
#include "support/run_binary.h"
#include "support/run_shell.h"

namespace tfion {
namespace {

constexpr const char* kAluminium = "26.9815385";

// The binary with these arguments and standard input, in `dir` (a fresh
// directory, removed afterwards, when none is given).
testing::BinaryRun RunCell(const std::vector<std::string>& args, const std::string& input = "",
                           const std::string& dir = "") {
  const std::string where = dir.empty() ? testing::MakeTempDir() : dir;
  std::vector<std::string> all = {"cell"};
  all.insert(all.end(), args.begin(), args.end());
  testing::BinaryRun run = testing::RunBinary(input, where, {}, all);
  if (dir.empty()) rmdir(where.c_str());
  return run;
}

// The text form's lines as label -> value (a second P line is "P GPa").
std::map<std::string, std::string> Lines(const std::string& text) {
  return testing::CellReportLines(text);
}

long double Number(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

// |a / b - 1|, in extended precision.
long double Off(long double a, long double b) { return std::fabs(a / b - 1); }

// The cell's radius in bohr and its length scale b, from the definitions.
long double RadiusOf(long double density, long double molarMass) {
  const long double pi = std::numbers::pi_v<long double>;
  const long double cm = std::cbrt(3 * molarMass / (4 * pi * density * 6.02214076e23L));
  return cm / 0.529177210903e-8L;
}
long double LengthScale(long double z) {
  const long double pi = std::numbers::pi_v<long double>;
  return 0.5L * std::pow(3 * pi / 4, 2.0L / 3.0L) / std::cbrt(z);
}

TEST(CellCommandEndToEnd, EveryBadInputIsOneLineOnStandardErrorWithStatusTwo) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"0", "--radius", "3"}, "Z must be greater than 0"},
      {{"13", "--density", "-2.7", "--mass", kAluminium}, "the density must be greater than 0"},
      {{"13", "--density", "2.7", "--mass", "-1"}, "the molar mass must be greater than 0"},
      {{"13", "--radius", "3", "--mass", "0"}, "the molar mass must be greater than 0"},
      {{"13", "--radius", "0"}, "the radius must be greater than 0"},
      {{"13", "--radius", "3", "--temperature", "-0.5"}, "the temperature must not be below 0"},
      {{"nan", "--radius", "3"}, "Z must be a finite number"},
      {{"13", "--radius", "inf"}, "the radius must be a finite number"},
      {{"13", "--radius", "3", "--density", "2.7", "--mass", kAluminium},
       "give the cell's size once: --density or --radius, not both"},
      {{"13"}, "missing the cell's size: --density RHO with --mass A, or --radius R"},
      {{"13", "--density", "2.7"}, "--density needs --mass A, the molar mass in g/mol"},
      {{"13", "--radius", "3", "--temperature", "1:10:0"},
       "--temperature COUNT wants a whole number from 1 to 100000, not '0'"},
      {{"13", "--radius", "3", "--temperature", "10:1:5"},
       "--temperature FROM:TO:COUNT runs upwards: FROM must not exceed TO, not '10:1:5'"},
      {{"13", "--radius", "3", "--pressure"}, "unknown option '--pressure'"},
      {{"--batch", "/nonexistent/cells.txt"},
       "cannot open /nonexistent/cells.txt: No such file or directory"},
  };
  for (const auto& c : cases) {
    const testing::BinaryRun run = RunCell(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.err;
    EXPECT_EQ(run.err, "tfion cell: " + c.err + " (see tfion cell --help)\n");
    EXPECT_EQ(run.out, "");
  }
}

TEST(CellCommandEndToEnd, AStateOutsideTheRangeCoveredIsRefusedBeforeAnyWorkWithStatusTwo) {
  // Each names the quantity that passes a bound, the bound at this cell and
  // the bound on x0 = R / b behind it (b = 0.8853 Z^(-1/3) bohr).
  const struct {
    std::vector<std::string> args;
    std::string start;
  } cases[] = {
      {{"13", "--density", "1e4000", "--mass", kAluminium},
       "the density is above the range the method covers: at most "},
      {{"13", "--density", "1e-30", "--mass", kAluminium},
       "the density is below the range the method covers: at least "},
      {{"13", "--radius", "1e30"}, "the radius is above the range the method covers: at most "},
      {{"1e-300", "--radius", "3"}, "the radius is below the range the method covers: at least "},
      {{"13", "--density", "1e-300", "--mass", kAluminium, "--temperature", "1"},
       "the density is below the range the method covers: at least "},
  };
  for (const auto& c : cases) {
    const testing::BinaryRun run = RunCell(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.start;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("tfion cell: " + c.start, 0), 0u) << run.err;
    EXPECT_TRUE(run.err.ends_with(", b = 0.8853 Z^(-1/3) bohr) (see tfion cell --help)\n"))
        << run.err;
  }
}

TEST(CellCommandEndToEnd, AStatePrintsEveryQuantityWithItsUnit) {
  const testing::BinaryRun run =
      RunCell({"13", "--density", "2.7", "--mass", kAluminium, "--temperature", "10"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  std::vector<std::string> labels;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) labels.push_back(line.substr(0, 11));
  EXPECT_EQ(labels,
            (std::vector<std::string>{"Z          ", "A          ", "density    ", "T          ",
                                      "R          ", "x0         ", "mu         ", "Z*         ",
                                      "Z* fit     ", "P          ", "P          ", "E          ",
                                      "F          ", "S          ", "electrons  ", "error      "}));
  std::map<std::string, std::string> line = Lines(run.out);
  EXPECT_EQ(line["Z"], "13");
  EXPECT_EQ(line["A"], "26.9815385 g/mol");
  EXPECT_EQ(line["density"], "2.7 g/cm3");
  EXPECT_EQ(line["T"], "10 eV");
  EXPECT_EQ(line["electrons"], "13.00000000000000");
  for (const auto& [label, unit] :
       std::vector<std::pair<std::string, std::string>>{{"R", " bohr"},
                                                        {"mu", " hartree"},
                                                        {"P", " hartree/bohr3"},
                                                        {"P GPa", " GPa"},
                                                        {"E", " hartree"},
                                                        {"F", " hartree"},
                                                        {"S", " kB"},
                                                        {"Z* fit", " (More's fit)"}}) {
    EXPECT_TRUE(line[label].ends_with(unit)) << label << ": " << line[label];
  }
  const long double radius = RadiusOf(2.7L, 26.9815385L);
  EXPECT_LT(Off(Number(line["R"]), radius), 1e-15L);
  EXPECT_LT(Off(Number(line["x0"]), radius / LengthScale(13)), 1e-15L);
  // F = E - T S, T in hartree.
  const long double t = 10 / 27.211386245988L;
  const long double e = Number(line["E"]), f = Number(line["F"]), s = Number(line["S"]);
  EXPECT_LT(std::fabs(f - (e - t * s)), 1e-12L);
  // 1 hartree / bohr^3 = 27.211386245988 eV / bohr^3, 1 eV = 1.602176634e-19 J.
  const long double gpa =
      27.211386245988L * 1.602176634e-19L / std::pow(0.529177210903e-10L, 3.0L) * 1e-9L;
  EXPECT_LT(Off(Number(line["P GPa"]), Number(line["P"]) * gpa), 1e-15L);
  const long double zstar = Number(line["Z*"]);
  EXPECT_GT(zstar, 0);
  EXPECT_LT(zstar, 13);
  EXPECT_LT(Number(line["error"]), 1e-10L);
}

TEST(CellCommandEndToEnd, AHugeColdCellIsTheFreeNeutralAtom) {
  // E = -(3/7) Z^(7/3) (-phi'(0)) / 0.8853..., with the published
  // -phi'(0) = 1.588071022611375312718684509; mu and the pressure vanish.
  const testing::BinaryRun run = RunCell({"26", "--radius", "1e6", "--digits", "19"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::map<std::string, std::string> line = Lines(run.out);
  const long double atom = -(3.0L / 7.0L) * std::pow(26.0L, 7.0L / 3.0L) *
                           1.588071022611375312718684509L / (LengthScale(1));
  EXPECT_LT(Off(Number(line["E"]), atom), 1e-15L);
  EXPECT_LT(std::fabs(Number(line["mu"])), 1e-15L);
  EXPECT_LT(Number(line["P"]), 1e-40L);
  EXPECT_EQ(line["S"], "0 kB");
  EXPECT_EQ(line.count("A"), 0u);
  EXPECT_EQ(line.count("Z* fit"), 0u);
}

TEST(CellCommandEndToEnd, AVanishingTemperatureGivesTheColdCellWithAnEntropyInProportion) {
  // Far below the Fermi energy mu, P and E are the cold cell's to every digit
  // printed (their thermal terms go as T^2) and S = gamma T.
  const std::vector<std::string> state = {"13", "--density", "2.7", "--mass", kAluminium};
  auto at = [&](const std::string& temperature) {
    std::vector<std::string> args = state;
    args.insert(args.end(), {"--temperature", temperature});
    const testing::BinaryRun run = RunCell(args);
    EXPECT_EQ(run.exitCode, 0) << temperature << ": " << run.err;
    EXPECT_EQ(run.err, "") << temperature;
    return Lines(run.out);
  };
  std::map<std::string, std::string> cold = at("0");
  EXPECT_EQ(cold["S"], "0 kB");
  const long double gamma = Number(at("1e-100")["S"]) / 1e-100L;
  EXPECT_GT(gamma, 0);
  for (const char* temperature : {"1e-300", "1e-1000", "1e-4000"}) {
    std::map<std::string, std::string> line = at(temperature);
    for (const char* label : {"mu", "Z*", "P", "E", "F"}) {
      EXPECT_EQ(line[label], cold[label]) << label << " at " << temperature;
    }
    const long double t = std::strtold(temperature, nullptr);
    EXPECT_LT(Off(Number(line["S"]) / t, gamma), 1e-14L) << temperature;
  }
}

TEST(CellCommandEndToEnd, JsonHasExactlyTheKeysWithNullWhereAValueDoesNotApply) {
  if (!testing::HavePython()) GTEST_SKIP() << "python3 is not installed";
  const testing::BinaryRun dense =
      RunCell({"13", "--density=2.7", "--mass=26.9815385", "--format", "json"});
  ASSERT_EQ(dense.exitCode, 0) << dense.err;
  EXPECT_EQ(testing::ParsedByPython(dense.out, "\",\".join(d.keys())"),
            "Z,A,density_g_cm3,temperature_eV,radius_bohr,x0,mu_hartree,zstar,zstar_more_fit,"
            "pressure_hartree_bohr3,pressure_GPa,energy_hartree,free_energy_hartree,entropy_kB,"
            "electrons,relative_error\n");
  EXPECT_EQ(testing::ParsedByPython(dense.out,
                                    "d[\"Z\"], d[\"A\"], d[\"density_g_cm3\"], "
                                    "d[\"temperature_eV\"], d[\"entropy_kB\"]"),
            "13 26.9815385 2.7 0 0\n");
  EXPECT_EQ(testing::ParsedByPython(
                dense.out,
                "d[\"energy_hartree\"] == d[\"free_energy_hartree\"], "
                "abs(d[\"electrons\"] - 13) < 1e-14, 0 < d[\"relative_error\"] < 1e-10"),
            "True True True\n");
  const testing::BinaryRun radius = RunCell({"13", "--radius", "3", "--format=json", "--digits=4"});
  ASSERT_EQ(radius.exitCode, 0) << radius.err;
  EXPECT_EQ(testing::ParsedByPython(radius.out,
                                    "d[\"A\"], d[\"density_g_cm3\"], "
                                    "d[\"zstar_more_fit\"], d[\"radius_bohr\"]"),
            "None None None 3\n");
  EXPECT_NE(radius.out.find("\"electrons\": 13,\n"), std::string::npos) << radius.out;
}

// Reads the CSV on standard input and prints "ok", or what is wrong: the
// header, the order (density outer, temperature inner), R from the volume
// law and More's fit from its published formula.
constexpr const char* kTableCheck = R"py(
import csv, math, sys
rows = list(csv.DictReader(sys.stdin))
densities = [float(v) for v in sys.argv[1].split(',')]
temperatures = [float(v) for v in sys.argv[2].split(',')]
expected = [(d, t) for d in densities for t in temperatures]
got = [(float(r['density (g/cm3)']), float(r['T (eV)'])) for r in rows]
if len(got) != len(expected) or any(abs(g[0] / e[0] - 1) > 1e-15 or
                                    abs(g[1] - e[1]) > 1e-15 * max(e[1], 1)
                                    for g, e in zip(got, expected)):
    sys.exit('order: %s' % got)
def more(z, rho, a, t):
    r, t0 = rho / (a * z), t / z ** (4 / 3)
    tf = t0 / (1 + t0)
    aa = 0.003323 * t0 ** 0.971832 + 9.26148e-5 * t0 ** 3.10165
    b = -math.exp(-1.7630 + 1.43175 * tf + 0.31546 * tf ** 7)
    c = -0.366667 * tf + 0.983333
    q = (r ** c + (aa * r ** b) ** c) ** (1 / c)
    x = 14.3139 * q ** 0.6624
    return z * x / (1 + x + math.sqrt(1 + 2 * x))
for r in rows:
    z, a, rho, t = (float(r[k]) for k in ('Z', 'A (g/mol)', 'density (g/cm3)', 'T (eV)'))
    fit = float(r["Z* (More's fit)"])
    if abs(fit / more(z, rho, a, t) - 1) > 1e-12:
        sys.exit('fit %r against %r at %r' % (fit, more(z, rho, a, t), (rho, t)))
    radius = (3 * a / (4 * math.pi * rho * 6.02214076e23)) ** (1 / 3) / 0.529177210903e-8
    if abs(float(r['R (bohr)']) / radius - 1) > 1e-14 or abs(float(r["electrons"]) - z) > 1e-12:
        sys.exit('R or electrons of %r' % r)
    if not 0 < float(r['Z*']) <= z or float(r['relative error estimate']) > 1e-10:
        sys.exit('Z* or error of %r' % r)
print('ok', len(rows))
)py";

TEST(CellCommandEndToEnd, ATableHasARowPerStateInOrderWithThePublishedFit) {
  if (!testing::HavePython()) GTEST_SKIP() << "python3 is not installed";
  const std::string dir = testing::MakeTempDir();
  std::ofstream(dir + "/check.py") << kTableCheck;
  const struct {
    std::vector<std::string> args;
    const char* densities;
    const char* temperatures;
  } cases[] = {
      {{"--density", "0.01:100:3", "--temperature", "1:100:3", "--jobs", "3"},
       "0.01,1,100",
       "1,10,100"},
      {{"--density=2.7", "--temperature=0:100:5", "--linear"}, "2.7", "0,25,50,75,100"},
      {{"--density", "1:8:4", "--linear"}, "1,3.3333333333333333,5.6666666666666667,8", "0"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"13", "--mass", kAluminium};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const testing::BinaryRun run = RunCell(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "Z,A (g/mol),density (g/cm3),T (eV),R (bohr),x0,mu (hartree),Z*,Z* (More's fit),"
              "P (hartree/bohr3),P (GPa),E (hartree),F (hartree),S (kB),electrons,"
              "relative error estimate");
    std::ofstream(dir + "/table.csv") << run.out;
    const testing::ShellRun check =
        testing::RunShell("python3 " + dir + "/check.py " + c.densities + " " + c.temperatures +
                          " < " + dir + "/table.csv");
    EXPECT_EQ(check.exitCode, 0) << check.output;
    EXPECT_EQ(check.output.rfind("ok ", 0), 0u) << check.output;
  }
  for (const char* name : {"/check.py", "/table.csv"}) unlink((dir + name).c_str());
  rmdir(dir.c_str());
}

TEST(CellCommandEndToEnd, ABatchGoesOnPastABadLineAndAnUnsolvedStateAndEndsWithStatusOne) {
  const testing::BinaryRun run = RunCell({"--batch", "-", "--jobs", "2", "--digits", "6"},
                                         "# Z A RHO T\n13 26.9815385 2.7 10\n13 26.98 0 1\n1e3000, "
                                         "27, 1e3002, 1\n79 196.96657 19.3 0\n");
  EXPECT_EQ(run.exitCode, 1);
  std::istringstream out(run.out);
  std::vector<std::string> rows;
  for (std::string row; std::getline(out, row);) rows.push_back(row);
  ASSERT_EQ(rows.size(), 3u) << run.out;
  EXPECT_EQ(rows[0].rfind("line,Z,A (g/mol),density (g/cm3),T (eV),", 0), 0u);
  EXPECT_EQ(rows[1].rfind("2,13,26.9815,2.7,10,", 0), 0u) << rows[1];
  EXPECT_EQ(rows[2].rfind("5,79,196.967,19.3,0,", 0), 0u) << rows[2];
  // The bad line by its reason; the unsolved one by its line alone, with no number.
  EXPECT_EQ(run.err.rfind("standard input:3: the density must be greater than 0\n"
                          "standard input:4: ",
                          0),
            0u)
      << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
}

TEST(CellCommandEndToEnd, AStateThatCannotBeSolvedGivesItsReasonAndNoNumbers) {
  // In the range the method covers (x0 = R Z^(1/3) / 0.8853 = 1.13), but its
  // energy, Z^2 / b = 1e7000 hartree, is beyond extended numbers.
  const testing::BinaryRun run = RunCell({"1e3000", "--radius", "1e-1000"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "tfion cell: no solution: the quantities of this cell lie beyond the range of "
            "extended numbers\n");
}

TEST(CellCommandEndToEnd, ThePlotHoldsTheTablesStatesAndReplacesAFileOnlyWithForce) {
  if (!testing::HavePython()) GTEST_SKIP() << "python3 is not installed";
  const std::string dir = testing::MakeTempDir();
  const std::vector<std::string> args = {"13",         "--mass",   kAluminium,
                                         "--density",  "0.1:10:3", "--temperature",
                                         "0.1:1e4:11", "--plot",   "al.svg"};
  const testing::BinaryRun run = RunCell(args, "", dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::ofstream(dir + "/table.csv") << run.out;
  const testing::ShellRun check = testing::RunShell(std::string("python3 ") + TFION_SOURCE_DIR +
                                                    "/tests/writers/cell_plot_check.py " + dir +
                                                    "/al.svg " + dir + "/table.csv");
  EXPECT_EQ(check.exitCode, 0) << check.output;
  // Again: the file exists, and nothing is solved or printed.
  const testing::BinaryRun again = RunCell(args, "", dir);
  EXPECT_EQ(again.exitCode, 2);
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(again.err.rfind("tfion cell: ", 0), 0u);
  EXPECT_NE(again.err.find("al.svg"), std::string::npos) << again.err;
  std::vector<std::string> forced = args;
  forced.push_back("--force");
  EXPECT_EQ(RunCell(forced, "", dir).exitCode, 0);
  for (const char* name : {"/al.svg", "/table.csv"}) unlink((dir + name).c_str());
  rmdir(dir.c_str());
}

TEST(CellCommandEndToEnd, HelpNamesTheCellCommand) {
  const testing::BinaryRun help = RunCell({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("Usage: tfion cell Z --density RHO --mass A", 0), 0u) << help.out;
  const testing::BinaryRun all = testing::RunBinary("", "/tmp", {}, {"--help"});
  EXPECT_NE(all.out.find("tfion cell Z --radius R"), std::string::npos);
}

}  // namespace
}  // namespace tfion
