// The layout of the equation of state's plots, 960 by 540 pixels as the
// cell's: one panel with room for the rotated axis label, the legend in a
// column on the right, the title line above. The isotherms take the cell
// plot's colours in turn; the Hugoniot is black, its start in the corner.
#include "writers/eos_plot.h"

#include <algorithm>
#include <cmath>

#include "writers/cell_plot.h"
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
constexpr double kLegendRow = 22;
constexpr int kTargetTicks = 8;
constexpr const char* kHugoniotColour = "#000000";
constexpr std::size_t kColours = sizeof kCellCurveColours / sizeof kCellCurveColours[0];

double Narrow(long double value) { return static_cast<double>(value); }

// A logarithmic axis over the values above 0 when they span a decade, else
// a linear one over them all (from 0 when `fromZero`).
PlotAxis AxisOver(const std::vector<double>& values, double pixelLow, double pixelHigh,
                  bool fromZero) {
  double low = HUGE_VAL, high = -HUGE_VAL, lowPositive = HUGE_VAL;
  for (const double value : values) {
    if (!std::isfinite(value)) continue;
    low = std::min(low, value);
    high = std::max(high, value);
    if (value > 0) lowPositive = std::min(lowPositive, value);
  }
  if (high > 0 && lowPositive < HUGE_VAL && high >= 10 * lowPositive) {
    return LogAxis(lowPositive, high, kTargetTicks, pixelLow, pixelHigh);
  }
  if (!(low < HUGE_VAL)) return NiceAxis(0, 1, kTargetTicks, pixelLow, pixelHigh);
  if (fromZero) low = std::min(low, 0.0);
  return NiceAxis(std::floor(low), high, kTargetTicks, pixelLow, pixelHigh);
}

struct LegendEntry {
  std::string colour;
  std::string text;
};

void DrawLegend(SvgWriter& svg, const std::vector<LegendEntry>& entries) {
  svg.Open("g", {{"class", "legend"}});
  double y = kTop + 10;
  for (const LegendEntry& entry : entries) {
    svg.Empty("line", {{"x1", SvgNumber(kLegendX)},
                       {"y1", SvgNumber(y)},
                       {"x2", SvgNumber(kLegendX + 34)},
                       {"y2", SvgNumber(y)},
                       {"stroke", entry.colour},
                       {"stroke-width", "2"}});
    svg.TextElement("text", {{"x", SvgNumber(kLegendX + 42)}, {"y", SvgNumber(y + 4)}}, entry.text);
    y += kLegendRow;
  }
  svg.Close();
}

std::string Document(const PlotPanel& panel, const std::vector<LegendEntry>& legend,
                     const std::string& title) {
  const double height =
      std::max(kHeight, kTop + 10 + kLegendRow * static_cast<double>(legend.size()) + 20);
  SvgWriter svg(kWidth, height);
  BeginPlot(svg, kWidth, height, title);
  DrawPlotPanel(svg, panel, kHugoniotColour, kCellCurveColours[1]);
  DrawLegend(svg, legend);
  svg.Close();
  return svg.Finish();
}

// The Hugoniot's start, in the panel's corner.
std::string StartNote(const Hugoniot& hugoniot) {
  return "Hugoniot from ρ₀₀ = " + ShortNumber(hugoniot.initialDensity) +
         " g/cm³, T₀ = " + ShortNumber(hugoniot.initialTemperatureEv) + " eV";
}

}  // namespace

std::string EosIsothermPlotSvg(const std::vector<EosIsotherm>& isotherms,
                               const Hugoniot& hugoniot) {
  PlotPanel panel;
  panel.id = "isotherm-panel";
  panel.xLabel = "ρ (g/cm³)";
  panel.yLabel = "P (GPa)";
  std::vector<double> densities, pressures;
  std::vector<LegendEntry> legend;
  std::string material;
  for (std::size_t k = 0; k < isotherms.size(); ++k) {
    PlotCurve curve{.colour = kCellCurveColours[k % kColours], .className = "isotherm"};
    for (const EosState& state : isotherms[k]) {
      if (state.status != Status::kOk) continue;
      curve.xs.push_back(Narrow(state.density));
      curve.ys.push_back(Narrow(state.pressure));
      if (material.empty()) material = state.material;
    }
    if (curve.xs.empty()) continue;
    densities.insert(densities.end(), curve.xs.begin(), curve.xs.end());
    pressures.insert(pressures.end(), curve.ys.begin(), curve.ys.end());
    legend.push_back(
        {curve.colour, "T = " + ShortNumber(isotherms[k].front().temperatureEv) + " eV"});
    panel.curves.push_back(std::move(curve));
  }
  if (hugoniot.status == Status::kOk) {
    PlotCurve curve{.colour = kHugoniotColour, .className = "hugoniot"};
    const auto [least, most] = std::minmax_element(densities.begin(), densities.end());
    for (const HugoniotState& point : hugoniot.points) {
      // Only where the isotherms are: the Hugoniot may run far past them.
      const double rho = Narrow(point.density);
      if (!densities.empty() && (rho < *least || rho > *most)) continue;
      curve.xs.push_back(rho);
      curve.ys.push_back(Narrow(point.pressure));
    }
    pressures.insert(pressures.end(), curve.ys.begin(), curve.ys.end());
    legend.push_back({kHugoniotColour, "Hugoniot"});
    panel.note = StartNote(hugoniot);
    panel.curves.push_back(std::move(curve));
    if (material.empty()) material = hugoniot.material;
  }
  panel.x = AxisOver(densities, kLeft, kRight, false);
  panel.y = AxisOver(pressures, kBottom, kTop, true);
  return Document(panel, legend, "Equation of state of " + material + ": isotherms P(ρ)");
}

std::string HugoniotPlotSvg(const Hugoniot& hugoniot) {
  PlotPanel panel;
  panel.id = "hugoniot-panel";
  panel.xLabel = "compression ρ/ρ₀₀";
  panel.yLabel = "P (GPa)";
  double most = 1.0;
  for (const HugoniotState& point : hugoniot.points) {
    panel.xs.push_back(Narrow(point.compression));
    panel.ys.push_back(Narrow(point.pressure));
    most = std::max(most, panel.xs.back());
  }
  panel.x = NiceAxis(1.0, most, kTargetTicks, kLeft, kRight);
  panel.y = AxisOver(panel.ys, kBottom, kTop, true);
  panel.note = StartNote(hugoniot);
  return Document(panel, {{kHugoniotColour, "Hugoniot"}}, "Shock Hugoniot of " + hugoniot.material);
}

}  // namespace tfion
