// Drawing a panel. Tick marks point outwards so they never cross the curve;
// grid lines are pale so the curve stays the strongest mark.
#include "writers/plot_panel.h"

#include <cmath>

namespace tfion {
namespace {

constexpr double kTickLength = 5;
constexpr const char* kFrameColour = "#333333";
constexpr const char* kGridColour = "#e4e4e4";

// The points in pixels; with `onMapOnly`, those that do not map to a finite
// pixel are left out.
std::string CurvePoints(const PlotPanel& panel, const std::vector<double>& xs,
                        const std::vector<double>& ys, bool onMapOnly) {
  std::string points;
  points.reserve(xs.size() * 18);
  for (std::size_t k = 0; k < xs.size() && k < ys.size(); ++k) {
    const double x = panel.x.Map(xs[k]);
    const double y = panel.y.Map(ys[k]);
    if (onMapOnly && !(std::isfinite(x) && std::isfinite(y))) continue;
    if (!points.empty()) points += ' ';
    points += SvgNumber(x);
    points += ',';
    points += SvgNumber(y);
  }
  return points;
}

}  // namespace

void BeginPlot(SvgWriter& svg, double width, double height, const std::string& title) {
  svg.TextElement("title", {}, title);
  svg.Empty("rect",
            {{"width", SvgNumber(width)}, {"height", SvgNumber(height)}, {"fill", "#fafafa"}});
  svg.Open("g", {{"font-family", "DejaVu Sans, Liberation Sans, Arial, sans-serif"},
                 {"font-size", "13"},
                 {"fill", "#222222"}});
  svg.TextElement("text",
                  {{"class", "title"},
                   {"x", SvgNumber(width / 2)},
                   {"y", "30"},
                   {"text-anchor", "middle"},
                   {"font-size", "18"}},
                  title);
}

void DrawPlotPanel(SvgWriter& svg, const PlotPanel& panel, const char* curveColour,
                   const char* markerColour) {
  const double left = panel.x.pixelLow;
  const double right = panel.x.pixelHigh;
  const double bottom = panel.y.pixelLow;
  const double top = panel.y.pixelHigh;
  svg.Open("g", {{"id", panel.id}, {"class", "panel"}});
  svg.Empty("rect", {{"class", "frame"},
                     {"x", SvgNumber(left)},
                     {"y", SvgNumber(top)},
                     {"width", SvgNumber(right - left)},
                     {"height", SvgNumber(bottom - top)},
                     {"fill", "#ffffff"},
                     {"stroke", kFrameColour}});

  svg.Open("g", {{"class", "grid"}, {"stroke", kGridColour}, {"stroke-width", "1"}});
  for (const double tick : panel.x.ticks) {
    const std::string at = SvgNumber(panel.x.Map(tick));
    svg.Empty("line", {{"x1", at}, {"y1", SvgNumber(top)}, {"x2", at}, {"y2", SvgNumber(bottom)}});
  }
  for (const double tick : panel.y.ticks) {
    const std::string at = SvgNumber(panel.y.Map(tick));
    svg.Empty("line", {{"x1", SvgNumber(left)}, {"y1", at}, {"x2", SvgNumber(right)}, {"y2", at}});
  }
  svg.Close();

  svg.Open("g", {{"class", "x-axis"}, {"stroke", kFrameColour}});
  for (const double tick : panel.x.ticks) {
    const std::string at = SvgNumber(panel.x.Map(tick));
    svg.Empty("line", {{"class", "tick"},
                       {"x1", at},
                       {"y1", SvgNumber(bottom)},
                       {"x2", at},
                       {"y2", SvgNumber(bottom + kTickLength)}});
    svg.TextElement("text",
                    {{"class", "tick-label"},
                     {"x", at},
                     {"y", SvgNumber(bottom + kTickLength + 14)},
                     {"text-anchor", "middle"},
                     {"stroke", "none"}},
                    panel.x.Label(tick));
  }
  svg.TextElement("text",
                  {{"class", "axis-label"},
                   {"x", SvgNumber((left + right) / 2)},
                   {"y", SvgNumber(bottom + kTickLength + 36)},
                   {"text-anchor", "middle"},
                   {"stroke", "none"}},
                  panel.xLabel);
  svg.Close();

  svg.Open("g", {{"class", "y-axis"}, {"stroke", kFrameColour}});
  for (const double tick : panel.y.ticks) {
    const std::string at = SvgNumber(panel.y.Map(tick));
    svg.Empty("line", {{"class", "tick"},
                       {"x1", SvgNumber(left - kTickLength)},
                       {"y1", at},
                       {"x2", SvgNumber(left)},
                       {"y2", at}});
    svg.TextElement("text",
                    {{"class", "tick-label"},
                     {"x", SvgNumber(left - kTickLength - 3)},
                     {"y", SvgNumber(panel.y.Map(tick) + 4)},
                     {"text-anchor", "end"},
                     {"stroke", "none"}},
                    panel.y.Label(tick));
  }
  const std::string labelX = SvgNumber(left - 52);
  const std::string labelY = SvgNumber((top + bottom) / 2);
  svg.TextElement("text",
                  {{"class", "axis-label"},
                   {"x", labelX},
                   {"y", labelY},
                   {"text-anchor", "middle"},
                   {"stroke", "none"},
                   {"transform", "rotate(-90 " + labelX + " " + labelY + ")"}},
                  panel.yLabel);
  svg.Close();

  if (panel.hasMarker) {
    const std::string at = SvgNumber(panel.x.Map(panel.markerAt));
    svg.Open("g", {{"class", "boundary"}});
    svg.Empty("line", {{"x1", at},
                       {"y1", SvgNumber(top)},
                       {"x2", at},
                       {"y2", SvgNumber(bottom)},
                       {"stroke", markerColour},
                       {"stroke-width", "1.5"},
                       {"stroke-dasharray", "6 4"}});
    svg.TextElement("text",
                    {{"class", "boundary-label"},
                     {"x", SvgNumber(panel.x.Map(panel.markerAt) - 6)},
                     {"y", SvgNumber(top + 18)},
                     {"text-anchor", "end"},
                     {"fill", markerColour}},
                    panel.markerLabel);
    svg.Close();
  }
  if (!panel.note.empty()) {
    svg.TextElement("text",
                    {{"class", "note"},
                     {"x", SvgNumber(right - 8)},
                     {"y", SvgNumber(top + 18)},
                     {"text-anchor", "end"},
                     {"fill", "#555555"}},
                    panel.note);
  }
  if (!panel.xs.empty()) {
    svg.Empty("polyline", {{"class", "curve"},
                           {"fill", "none"},
                           {"stroke", curveColour},
                           {"stroke-width", "2"},
                           {"stroke-linejoin", "round"},
                           {"points", CurvePoints(panel, panel.xs, panel.ys, false)}});
  }
  for (const PlotCurve& curve : panel.curves) {
    const std::string dash = curve.dash.empty() ? "none" : curve.dash;
    const std::string points = CurvePoints(panel, curve.xs, curve.ys, true);
    if (curve.marker.empty()) {
      svg.Empty("polyline", {{"class", curve.className},
                             {"fill", "none"},
                             {"stroke", curve.colour},
                             {"stroke-width", "2"},
                             {"stroke-linejoin", "round"},
                             {"stroke-dasharray", dash},
                             {"points", points}});
      continue;
    }
    const std::string mark = "url(#" + curve.marker + ")";
    svg.Empty("polyline", {{"class", curve.className},
                           {"fill", "none"},
                           {"stroke", curve.colour},
                           {"stroke-width", "2"},
                           {"stroke-linejoin", "round"},
                           {"stroke-dasharray", dash},
                           {"marker-start", mark},
                           {"marker-mid", mark},
                           {"marker-end", mark},
                           {"points", points}});
  }
  svg.Close();
}

}  // namespace tfion
