// One panel of a plot: the frame, both axes with their ticks, labels and
// grid lines, the curve as one polyline, more curves each in its own colour
// and dash, and an optional vertical marker. The panel only maps values to
// pixels; what it shows is the caller's.
#pragma once

#include <string>
#include <vector>

#include "writers/plot_axis.h"
#include "writers/svg_writer.h"

namespace tfion {

// A further curve of a panel. Points that fall off the axes' map (a value
// of 0 or below on a logarithmic axis, a value that is not finite) are left
// out.
struct PlotCurve {
  std::vector<double> xs{};
  std::vector<double> ys{};
  std::string colour{};     // the stroke, "#rrggbb"
  std::string dash{};       // a stroke-dasharray ("6 4"), or "" for a solid line
  std::string className{};  // the polyline's class in the document
  std::string marker{};     // the id of a <marker> drawn at every point, or "" for none
};

struct PlotPanel {
  std::string id;      // the panel's group id in the document
  std::string xLabel;  // with its unit
  std::string yLabel;  // with its unit
  PlotAxis x;
  PlotAxis y;
  std::vector<double> xs;  // the curve's points (none: no curve of its own)
  std::vector<double> ys;
  std::vector<PlotCurve> curves;  // drawn after the panel's own, in order
  bool hasMarker = false;
  double markerAt = 0;      // x value of the vertical marker
  std::string markerLabel;  // written beside it
  std::string note;         // a line in the panel's upper right, may be empty
};

// Starts the body of a plot of the given size on `svg`: the document's
// title, the background, the group that sets the font of every text (left
// open for the panels: the caller closes it) and the title as a heading.
void BeginPlot(SvgWriter& svg, double width, double height, const std::string& title);

// Draws the panel; the curve in `curveColour`, the marker in
// `markerColour`.
void DrawPlotPanel(SvgWriter& svg, const PlotPanel& panel, const char* curveColour,
                   const char* markerColour);

}  // namespace tfion
