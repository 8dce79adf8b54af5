// The plot of an ion, on a made-up table whose numbers are known here: the
// document parses as XML, each curve's points are the table's values put
// through the axis map read back from the ticks (tests/writers/plot_check.py),
// the boundary is marked for an ion and not for the neutral atom, and a real
// browser draws both curves (tests/writers/plot_render.py, headless Chromium).
#include "writers/ion_plot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <string>

#include "support/run_binary.h"
#include "support/run_shell.h"

namespace tfion {
namespace {

using testing::RunShell;
using testing::ShellRun;

// A smooth made-up screening function, 1 at the origin and 0 at x0, with the
// density the model gives it.
RadialTable MadeUpTable(bool neutral) {
  RadialTable table;
  table.z = 10;
  table.n = neutral ? 10 : 9;
  table.q = neutral ? 0 : 0.1L;
  table.b = 0.41L;
  table.neutral = neutral;
  table.x0 = neutral ? HUGE_VALL : 7.3L;
  table.r0 = table.b * table.x0;
  const long double end = neutral ? 40 : table.x0;
  constexpr int kPoints = 400;
  for (int k = 0; k <= kPoints; ++k) {
    RadialRow row;
    row.x = end * k / kPoints;
    row.r = table.b * row.x;
    row.phi = neutral ? 1 / (1 + row.x * row.x / 10) : (1 - row.x / end) * (1 - row.x / end);
    row.rho = k == 0
                  ? 0
                  : table.z / (4 * std::numbers::pi_v<long double> * table.b * table.b * table.b) *
                        std::pow(row.phi / row.x, 1.5L);
    row.radial = 4 * std::numbers::pi_v<long double> * row.r * row.r * row.rho;
    row.inside = table.n * k / kPoints;
    table.rows.push_back(row);
  }
  return table;
}

class IonPlotTest : public ::testing::Test {
 protected:
  IonPlotTest() : dir_(testing::MakeTempDir()) {}
  ~IonPlotTest() override {
    if (std::getenv("TFION_KEEP_PLOT") == nullptr) {
      for (const char* name : {"plot.svg", "table.csv", "plot.png"}) unlink(Path(name).c_str());
      rmdir(dir_.c_str());
    }
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  std::string Write(const RadialTable& table) {
    const std::string svg = IonPlotSvg(table);
    std::ofstream(Path("plot.svg"), std::ios::binary) << svg;
    std::ofstream csv(Path("table.csv"), std::ios::binary);
    WriteRadialTableCsv(table, [&](std::string_view text) { csv << text; });
    return svg;
  }
  static std::string Script(const char* name) {
    return std::string("python3 ") + TFION_SOURCE_DIR + "/tests/writers/" + name;
  }
  std::string dir_;
};

TEST_F(IonPlotTest, TheCurvesAreTheTableMappedToTheAxesForAnIon) {
  const std::string svg = Write(MadeUpTable(false));
  const ShellRun check =
      RunShell(Script("plot_check.py") + " " + Path("plot.svg") + " " + Path("table.csv"));
  EXPECT_EQ(check.exitCode, 0) << check.output;
  EXPECT_NE(svg.find("Thomas-Fermi ion Ne⁺  (Z = 10, N = 9)"), std::string::npos);
  EXPECT_NE(svg.find(">r (bohr)<"), std::string::npos);
  EXPECT_NE(svg.find(">4πr²ρ(r) (electrons / bohr)<"), std::string::npos);
  EXPECT_NE(svg.find(">x0 = 7.3<"), std::string::npos);
  EXPECT_NE(svg.find("q = (Z - N)/Z = 0.1,"), std::string::npos);
  EXPECT_NE(svg.find(">r0 = 2.993 bohr<"), std::string::npos);
}

TEST_F(IonPlotTest, TheNeutralAtomHasNoBoundaryMark) {
  const std::string svg = Write(MadeUpTable(true));
  const ShellRun check = RunShell(Script("plot_check.py") + " " + Path("plot.svg") + " " +
                                  Path("table.csv") + " --neutral");
  EXPECT_EQ(check.exitCode, 0) << check.output;
  EXPECT_NE(svg.find("Thomas-Fermi neutral atom Ne  (Z = 10, N = 10)"), std::string::npos);
  EXPECT_NE(svg.find("no boundary radius (x0 and r0 are infinite)"), std::string::npos);
}

TEST_F(IonPlotTest, TheCheckFindsACurveMovedByAPixel) {
  RadialTable table = MadeUpTable(false);
  Write(table);
  table.rows[200].phi += 0.004L;  // a little more than a pixel on the phi axis
  std::ofstream csv(Path("table.csv"), std::ios::binary);
  WriteRadialTableCsv(table, [&](std::string_view text) { csv << text; });
  csv.close();
  const ShellRun check =
      RunShell(Script("plot_check.py") + " " + Path("plot.svg") + " " + Path("table.csv"));
  EXPECT_EQ(check.exitCode, 1) << check.output;
  EXPECT_NE(check.output.find("phi-panel point 200"), std::string::npos) << check.output;
}

TEST_F(IonPlotTest, ABrowserDrawsBothCurves) {
  Write(MadeUpTable(false));
  // The panels' plot areas span columns 86-446 and 576-936.
  const ShellRun render = RunShell(Script("plot_render.py") + " " + Path("plot.svg") + " " +
                                   Path("plot.png") + " '" + kCurveColour + "' 90-440 580-930");
  if (render.exitCode == 77) GTEST_SKIP() << render.output;
  EXPECT_EQ(render.exitCode, 0) << render.output;
}

}  // namespace
}  // namespace tfion
