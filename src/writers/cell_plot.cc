// The layout of a cell table's plot, 960 by 540 pixels: one panel on the
// left with room for the rotated axis label, the legend in a column on the
// right, a title line above.
#include "writers/cell_plot.h"

#include <algorithm>
#include <cmath>

#include "writers/ion_name.h"
#include "writers/plot_panel.h"
#include "writers/svg_writer.h"

namespace tfion {
namespace {

constexpr double kWidth = 960;
constexpr double kHeight = 540;
constexpr double kLeft = 90;
constexpr double kRight = 700;
constexpr double kTop = 60;
constexpr double kBottom = 470;
constexpr double kLegendX = 730;
constexpr int kTargetTicks = 8;
constexpr const char* kFitDash = "7 5";
constexpr std::size_t kColours = sizeof kCellCurveColours / sizeof kCellCurveColours[0];

double Narrow(long double value) { return static_cast<double>(value); }

std::string Title(const CellState& first) {
  std::string charges = "Z = " + ShortNumber(first.z);
  if (std::isfinite(first.molarMass)) {
    charges += ", A = " + ShortNumber(first.molarMass, 10) + " g/mol";
  }
  const std::string_view symbol = ElementSymbol(first.z);
  if (symbol.empty()) return "Thomas-Fermi cell: mean ionisation Z* at " + charges;
  return "Thomas-Fermi cell: mean ionisation Z* of " + std::string(symbol) + " (" + charges + ")";
}

std::string CurveName(const CellState& state) {
  if (state.size == CellSize::kRadius && !std::isfinite(state.density)) {
    return "R = " + ShortNumber(state.radius) + " bohr";
  }
  return "ρ = " + ShortNumber(state.density) + " g/cm³";
}

// An axis over the values: logarithmic when they are all above 0 and span
// a decade or more, else linear from 0.
PlotAxis AxisOver(const std::vector<double>& values, double pixelLow, double pixelHigh) {
  double low = HUGE_VAL, high = 0;
  for (const double value : values) {
    if (!std::isfinite(value)) continue;
    low = std::min(low, value);
    high = std::max(high, value);
  }
  if (low > 0 && high >= 10 * low) return LogAxis(low, high, kTargetTicks, pixelLow, pixelHigh);
  return NiceAxis(0, high, kTargetTicks, pixelLow, pixelHigh);
}

void DrawLegend(SvgWriter& svg, const std::vector<CellCurve>& curves, bool anyFit) {
  svg.Open("g", {{"class", "legend"}});
  double y = kTop + 10;
  auto entry = [&](const std::string& colour, const char* dash, const std::string& text) {
    svg.Empty("line", {{"x1", SvgNumber(kLegendX)},
                       {"y1", SvgNumber(y)},
                       {"x2", SvgNumber(kLegendX + 34)},
                       {"y2", SvgNumber(y)},
                       {"stroke", colour},
                       {"stroke-width", "2"},
                       {"stroke-dasharray", dash}});
    svg.TextElement("text", {{"x", SvgNumber(kLegendX + 42)}, {"y", SvgNumber(y + 4)}}, text);
    y += 22;
  };
  for (std::size_t k = 0; k < curves.size(); ++k) {
    if (curves[k].empty()) continue;
    entry(kCellCurveColours[k % kColours], "none", CurveName(curves[k].front()));
  }
  y += 10;
  entry("#555555", "none", "Thomas-Fermi model");
  if (anyFit) entry("#555555", kFitDash, "More's fit");
  svg.Close();
}

}  // namespace

std::string CellPlotSvg(const std::vector<CellCurve>& curves) {
  PlotPanel panel;
  panel.id = "zstar-panel";
  panel.xLabel = "T (eV)";
  panel.yLabel = "Z* (mean ionisation)";
  std::vector<double> temperatures, ionisations;
  bool anyFit = false;
  for (std::size_t k = 0; k < curves.size(); ++k) {
    PlotCurve model{.colour = kCellCurveColours[k % kColours], .className = "model"};
    PlotCurve fit{.colour = model.colour, .dash = kFitDash, .className = "fit"};
    for (const CellState& state : curves[k]) {
      if (state.status != Status::kOk) continue;
      model.xs.push_back(Narrow(state.temperatureEv));
      model.ys.push_back(Narrow(state.zstar.value));
      if (std::isfinite(state.zstarMoreFit)) {
        fit.xs.push_back(model.xs.back());
        fit.ys.push_back(Narrow(state.zstarMoreFit));
      }
    }
    temperatures.insert(temperatures.end(), model.xs.begin(), model.xs.end());
    ionisations.insert(ionisations.end(), model.ys.begin(), model.ys.end());
    ionisations.insert(ionisations.end(), fit.ys.begin(), fit.ys.end());
    anyFit = anyFit || !fit.xs.empty();
    panel.curves.push_back(std::move(model));
    if (!fit.xs.empty()) panel.curves.push_back(std::move(fit));
  }
  panel.x = AxisOver(temperatures, kLeft, kRight);
  panel.y = AxisOver(ionisations, kBottom, kTop);

  const CellState first =
      curves.empty() || curves.front().empty() ? CellState{} : curves.front().front();
  SvgWriter svg(kWidth, kHeight);
  BeginPlot(svg, kWidth, kHeight, Title(first));
  DrawPlotPanel(svg, panel, kCellCurveColours[0], kCellCurveColours[1]);
  DrawLegend(svg, curves, anyFit);
  svg.Close();
  return svg.Finish();
}

}  // namespace tfion
