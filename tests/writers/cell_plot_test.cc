// The plot of a cell table, on made-up states whose numbers are known here:
// the document parses as XML, each curve's points are the table's values
// put through the axis maps read back from the ticks, logarithmic or linear
// (tests/writers/cell_plot_check.py), and a real browser draws the curves in
// their colours (tests/writers/plot_render.py, headless Chromium).
#include "writers/cell_plot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

#include "support/run_binary.h"
#include "support/run_shell.h"
#include "writers/cell_report.h"
#include "writers/csv_text.h"

namespace tfion {
namespace {

using testing::RunShell;

// Three densities, each a curve of made-up states: Z* rising from a cold
// value towards Z with T, the fit a little above it. Linear: T from 0 to
// 100 eV and Z* within a decade, for linear axes.
std::vector<CellCurve> MadeUpCurves(bool linear) {
  std::vector<CellCurve> curves;
  for (const long double density : {0.01L, 2.7L, 100.0L}) {
    CellCurve curve;
    for (int k = 0; k < 15; ++k) {
      CellState state;
      state.status = Status::kOk;
      state.z = 13;
      state.molarMass = 26.9815385L;
      state.density = density;
      state.temperatureEv = linear ? 100.0L * k / 14 : std::pow(10.0L, -2.0L + k / 2.0L);
      const long double cold = linear ? 6 + std::log10(density) : std::cbrt(density);
      state.zstar.value = cold + (13 - cold) * state.temperatureEv / (state.temperatureEv + 50);
      state.zstarMoreFit = 1.05L * state.zstar.value;
      curve.push_back(state);
    }
    curves.push_back(curve);
  }
  return curves;
}

class CellPlotTest : public ::testing::Test {
 protected:
  CellPlotTest() : dir_(testing::MakeTempDir()) {}
  ~CellPlotTest() override {
    if (std::getenv("TFION_KEEP_PLOT") == nullptr) {
      for (const char* name : {"plot.svg", "table.csv", "plot.png"}) unlink(Path(name).c_str());
      rmdir(dir_.c_str());
    }
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  // The plot and the table of the curves, as `tfion cell` would write them.
  void Write(const std::vector<CellCurve>& curves) {
    std::ofstream(Path("plot.svg"), std::ios::binary) << CellPlotSvg(curves);
    WriteTable(curves);
  }
  void WriteTable(const std::vector<CellCurve>& curves) {
    std::ofstream csv(Path("table.csv"), std::ios::binary);
    csv << CsvRow(CellCsvColumns());
    for (const CellCurve& curve : curves) {
      for (const CellState& state : curve) csv << CsvRow(CellCsvFields(state, 17));
    }
  }
  testing::ShellRun Check() const {
    return RunShell(std::string("python3 ") + TFION_SOURCE_DIR +
                    "/tests/writers/cell_plot_check.py " + Path("plot.svg") + " " +
                    Path("table.csv"));
  }
  std::string dir_;
};

TEST_F(CellPlotTest, TheCurvesAreTheStatesOnLogarithmicAxes) {
  Write(MadeUpCurves(false));
  const testing::ShellRun check = Check();
  EXPECT_EQ(check.exitCode, 0) << check.output;
  const std::string svg = CellPlotSvg(MadeUpCurves(false));
  EXPECT_NE(svg.find("Thomas-Fermi cell: mean ionisation Z* of Al (Z = 13, A = 26.9815385 g/mol)"),
            std::string::npos);
  for (const char* text : {">T (eV)<", ">10⁴<", ">ρ = 2.7 g/cm³<", ">More&apos;s fit<"}) {
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  }
}

TEST_F(CellPlotTest, TheCurvesAreTheStatesOnLinearAxesFromZero) {
  Write(MadeUpCurves(true));
  const testing::ShellRun check = Check();
  EXPECT_EQ(check.exitCode, 0) << check.output;
}

TEST_F(CellPlotTest, TheCheckFindsACurveMovedByAPixel) {
  std::vector<CellCurve> curves = MadeUpCurves(false);
  Write(curves);
  // Z* spans three decades over 410 pixels: 1% moves a point by half a pixel.
  curves[1][7].zstar.value *= 1.01L;
  WriteTable(curves);
  const testing::ShellRun check = Check();
  EXPECT_EQ(check.exitCode, 1) << check.output;
  EXPECT_NE(check.output.find("model curve 1 point 7"), std::string::npos) << check.output;
}

// As many densities as the plot tells apart, each a curve of a few states.
std::vector<CellCurve> ManyCurves(std::size_t count) {
  std::vector<CellCurve> curves(count);
  for (std::size_t k = 0; k < count; ++k) {
    for (int t = 0; t < 4; ++t) {
      CellState state;
      state.status = Status::kOk;
      state.z = 13;
      state.molarMass = 26.9815385L;
      state.density = std::pow(10.0L, -4.0L + 0.1L * static_cast<long double>(k));
      state.temperatureEv = std::pow(10.0L, static_cast<long double>(t));
      state.zstar.value = 1 + static_cast<long double>(k) / 8 + t;
      state.zstarMoreFit = 1.05L * state.zstar.value;
      curves[k].push_back(state);
    }
  }
  return curves;
}

TEST_F(CellPlotTest, EveryCurveIsToldApartByItsColourDashAndMarker) {
  const auto apart = [this] {
    return RunShell(std::string("python3 ") + TFION_SOURCE_DIR +
                    "/tests/writers/plot_curves_apart.py " + Path("plot.svg"));
  };
  for (const std::size_t count : {std::size_t{3}, std::size_t{12}, kMaxCellPlotCurves}) {
    Write(ManyCurves(count));
    const testing::ShellRun run = apart();
    EXPECT_EQ(run.exitCode, 0) << count << " curves: " << run.output;
    EXPECT_EQ(Check().exitCode, 0) << count << " curves: " << Check().output;
  }
  // Without its markers the ninth curve is drawn as the first: the check sees it.
  const std::string svg = CellPlotSvg(ManyCurves(12));
  std::ofstream(Path("plot.svg"), std::ios::binary)
      << std::regex_replace(svg, std::regex(" marker-(start|mid|end)=\"[^\"]*\""), "");
  const testing::ShellRun bare = apart();
  EXPECT_EQ(bare.exitCode, 1) << bare.output;
  EXPECT_NE(bare.output.find("model curve 16 looks the same as model curve 0"), std::string::npos)
      << bare.output;
}

TEST_F(CellPlotTest, ABrowserDrawsEveryCurveInItsColour) {
  Write(MadeUpCurves(false));
  // The panel's plot area spans columns 90-700.
  const std::string colours =
      std::string(kCellCurveColours[0]) + "," + kCellCurveColours[1] + "," + kCellCurveColours[2];
  const testing::ShellRun render =
      RunShell(std::string("python3 ") + TFION_SOURCE_DIR + "/tests/writers/plot_render.py " +
               Path("plot.svg") + " " + Path("plot.png") + " '" + colours + "' 92-698");
  if (render.exitCode == 77) GTEST_SKIP() << render.output;
  EXPECT_EQ(render.exitCode, 0) << render.output;
}

}  // namespace
}  // namespace tfion
