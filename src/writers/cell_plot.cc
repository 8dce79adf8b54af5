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
constexpr double kLegendRow = 22;  // pixels from one legend entry to the next
constexpr int kTargetTicks = 8;
constexpr const char* kFitDash = "7 5";
constexpr std::size_t kColours = sizeof kCellCurveColours / sizeof kCellCurveColours[0];

double Narrow(long double value) { return static_cast<double>(value); }

// The outline of each marker shape in a 10 by 10 box around the point; the
// first round of colours has none. Shapes of one stroke are drawn open.
struct MarkerShape {
  const char* path;
  bool filled;
};
constexpr MarkerShape kMarkerShapes[kCellMarkerShapes] = {
    {"", false},
    {"M -3.5 0 A 3.5 3.5 0 1 0 3.5 0 A 3.5 3.5 0 1 0 -3.5 0 Z", true},  // disc
    {"M -3 -3 H 3 V 3 H -3 Z", true},                                   // square
    {"M 0 -4 L 3.5 3 L -3.5 3 Z", true},                                // triangle up
    {"M 0 -4 L 4 0 L 0 4 L -4 0 Z", true},                              // diamond
    {"M 0 4 L 3.5 -3 L -3.5 -3 Z", true},                               // triangle down
    {"M -4 0 H 4 M 0 -4 V 4", false},                                   // plus
    {"M -3.5 -3.5 L 3.5 3.5 M -3.5 3.5 L 3.5 -3.5", false},             // cross
};

std::string CurveColour(std::size_t k) { return kCellCurveColours[k % kColours]; }

// The shape of curve k's marker: one a round of the colours. (Past
// kMaxCellPlotCurves they come round again.)
const MarkerShape& ShapeOf(std::size_t k) {
  return kMarkerShapes[(k / kColours) % kCellMarkerShapes];
}

// The id of curve k's marker, or "" for a curve without one.
std::string MarkerId(std::size_t k) {
  return ShapeOf(k).path[0] == '\0' ? std::string() : "mark-" + std::to_string(k);
}

// A <marker> for each curve past the first round, in its colour.
void DrawMarkers(SvgWriter& svg, std::size_t count) {
  if (count <= kColours) return;
  svg.Open("defs");
  for (std::size_t k = kColours; k < count; ++k) {
    if (MarkerId(k).empty()) continue;
    const MarkerShape& shape = ShapeOf(k);
    svg.Open("marker", {{"id", MarkerId(k)},
                        {"viewBox", "-5 -5 10 10"},
                        {"markerWidth", "10"},
                        {"markerHeight", "10"},
                        {"markerUnits", "userSpaceOnUse"},
                        {"refX", "0"},
                        {"refY", "0"}});
    svg.Empty("path", {{"d", shape.path},
                       {"fill", shape.filled ? CurveColour(k) : std::string("none")},
                       {"stroke", CurveColour(k)},
                       {"stroke-width", "1.5"},
                       {"stroke-dasharray", "none"}});
    svg.Close();
  }
  svg.Close();
}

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
    y += kLegendRow;
  };
  for (std::size_t k = 0; k < curves.size(); ++k) {
    if (curves[k].empty()) continue;
    if (MarkerId(k).empty()) {
      entry(CurveColour(k), "none", CurveName(curves[k].front()));
      continue;
    }
    // The marker in the middle of the entry's line.
    const std::string mark = "url(#" + MarkerId(k) + ")";
    svg.Empty("polyline", {{"fill", "none"},
                           {"stroke", CurveColour(k)},
                           {"stroke-width", "2"},
                           {"marker-mid", mark},
                           {"points", SvgNumber(kLegendX) + "," + SvgNumber(y) + " " +
                                          SvgNumber(kLegendX + 17) + "," + SvgNumber(y) + " " +
                                          SvgNumber(kLegendX + 34) + "," + SvgNumber(y)}});
    svg.TextElement("text", {{"x", SvgNumber(kLegendX + 42)}, {"y", SvgNumber(y + 4)}},
                    CurveName(curves[k].front()));
    y += kLegendRow;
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
    PlotCurve model{.colour = CurveColour(k), .className = "model", .marker = MarkerId(k)};
    PlotCurve fit{
        .colour = model.colour, .dash = kFitDash, .className = "fit", .marker = model.marker};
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
  // A long legend makes the document taller, so that it names every curve.
  std::size_t entries = anyFit ? 2 : 1;
  for (const CellCurve& curve : curves) entries += curve.empty() ? 0u : 1u;
  const double height =
      std::max(kHeight, kTop + 10 + kLegendRow * static_cast<double>(entries) + 20);
  SvgWriter svg(kWidth, height);
  BeginPlot(svg, kWidth, height, Title(first));
  DrawMarkers(svg, curves.size());
  DrawPlotPanel(svg, panel, kCellCurveColours[0], kCellCurveColours[1]);
  DrawLegend(svg, curves, anyFit);
  svg.Close();
  return svg.Finish();
}

}  // namespace tfion
