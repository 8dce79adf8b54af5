// The two-panel layout of an ion's plot, 960 by 440 pixels: room on the left
// of each panel for the rotated axis label, a title line and a line of the
// ion's scales above.
#include "writers/ion_plot.h"

#include <algorithm>
#include <cmath>

#include "writers/ion_name.h"
#include "writers/plot_panel.h"
#include "writers/svg_writer.h"

namespace tfion {
namespace {

// Builds one SVG document with two panels from a radial table. Each panel function copies its
// columns into points, finds the largest values for the axes and lets NiceAxis choose the ticks,
// and MarkBoundary then adds a marker or a note. IonPlotSvg opens the plot with the title, adds
// the line of scales, draws both panels, and closes the document before taking its text.
constexpr double kWidth = 960;
constexpr double kHeight = 440;
constexpr double kTop = 76;
constexpr double kBottom = 370;
// The left panel ends at 86 + 360 = 446, which leaves 130 pixels for the labels of the right one;
// that one ends at 936, inside the width of 960.
constexpr double kPanelLeft[] = {86, 576};
constexpr double kPanelWidth = 360;
constexpr int kTargetTicks = 6;

double Narrow(long double value) { return static_cast<double>(value); }

std::string Title(const RadialTable& table) {
  const std::string name = IonName(table.z, table.n);
  const std::string kind = table.neutral ? "neutral atom" : "ion";
  std::string title = "Thomas-Fermi " + kind + " " + name;
  if (!ElementSymbol(table.z).empty()) {
    title += "  (Z = " + ShortNumber(table.z) + ", N = " + ShortNumber(table.n) + ")";
  }
  return title;
}

std::string Scales(const RadialTable& table) {
  std::string line = "b = " + ShortNumber(table.b) + " bohr";
  if (table.neutral) return line + ",  no boundary radius (x0 and r0 are infinite)";
  return line + ",  q = (Z - N)/Z = " + ShortNumber(table.q) + ",  x0 = " + ShortNumber(table.x0) +
         ",  r0 = " + ShortNumber(table.r0) + " bohr";
}

// The dashed line at the boundary, or the note that there is none.
void MarkBoundary(const RadialTable& table, long double at, const std::string& label,
                  PlotPanel& panel) {
  // A neutral atom has no finite radius to mark, so the label the caller built is dropped.
  if (table.neutral) {
    panel.note = "neutral atom: no boundary";
    return;
  }
  panel.hasMarker = true;
  panel.markerAt = Narrow(at);
  panel.markerLabel = label;
}

PlotPanel PhiPanel(const RadialTable& table) {
  PlotPanel panel;
  panel.id = "phi-panel";
  panel.xLabel = "x = r / b (reduced radius)";
  panel.yLabel = "φ(x) (screening function)";
  double xEnd = 0;
  for (const RadialRow& row : table.rows) {
    panel.xs.push_back(Narrow(row.x));
    panel.ys.push_back(Narrow(row.phi));
    // Takes the maximum rather than the last row, so the axis does not depend on the order of the
    // rows.
    xEnd = std::max(xEnd, Narrow(row.x));
  }
  // An end of 11 gives a step of 2 and an axis up to 12. With no rows the end stays 0, and
  // NiceAxis falls back to 0..1.
  panel.x = NiceAxis(0, xEnd, kTargetTicks, kPanelLeft[0], kPanelLeft[0] + kPanelWidth);
  // The bottom pixel comes first because y grows downward in SVG: 0 lands at 370 and 1 at 76.
  panel.y = NiceAxis(0, 1, 5, kBottom, kTop);
  MarkBoundary(table, table.x0, "x0 = " + ShortNumber(table.x0), panel);
  return panel;
}

PlotPanel DensityPanel(const RadialTable& table) {
  PlotPanel panel;
  panel.id = "density-panel";
  panel.xLabel = "r (bohr)";
  panel.yLabel = "4πr²ρ(r) (electrons / bohr)";
  double rEnd = 0;
  double top = 0;
  for (const RadialRow& row : table.rows) {
    panel.xs.push_back(Narrow(row.r));
    panel.ys.push_back(Narrow(row.radial));
    rEnd = std::max(rEnd, Narrow(row.r));
    // One infinite density would make the top infinite, and NiceAxis would then fall back to 0..1
    // and lose the scale of the finite points.
    if (std::isfinite(row.radial)) top = std::max(top, Narrow(row.radial));
  }
  panel.x = NiceAxis(0, rEnd, kTargetTicks, kPanelLeft[1], kPanelLeft[1] + kPanelWidth);
  panel.y = NiceAxis(0, top, 5, kBottom, kTop);
  MarkBoundary(table, table.r0, "r0 = " + ShortNumber(table.r0) + " bohr", panel);
  return panel;
}

}  // namespace

std::string IonPlotSvg(const RadialTable& table) {
  SvgWriter svg(kWidth, kHeight);
  BeginPlot(svg, kWidth, kHeight, Title(table));
  svg.TextElement(
      "text",
      {{"class", "scales"}, {"x", SvgNumber(kWidth / 2)}, {"y", "52"}, {"text-anchor", "middle"}},
      Scales(table));
  DrawPlotPanel(svg, PhiPanel(table), kCurveColour, kBoundaryColour);
  DrawPlotPanel(svg, DensityPanel(table), kCurveColour, kBoundaryColour);
  svg.Close();
  return svg.Finish();
}

}  // namespace tfion
