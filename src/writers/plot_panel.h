// One panel of a plot: the frame, both axes with their ticks, labels and
// grid lines, the curve as one polyline, and an optional vertical marker.
// The panel only maps values to pixels; what it shows is the caller's.
#pragma once

#include <string>
#include <vector>

#include "writers/plot_axis.h"
#include "writers/svg_writer.h"

namespace tfion {

struct PlotPanel {
  std::string id;       // the panel's group id in the document
  std::string xLabel;   // with its unit
  std::string yLabel;   // with its unit
  PlotAxis x;
  PlotAxis y;
  std::vector<double> xs;  // the curve's points
  std::vector<double> ys;
  bool hasMarker = false;
  double markerAt = 0;      // x value of the vertical marker
  std::string markerLabel;  // written beside it
  std::string note;         // a line in the panel's upper right, may be empty
};

// Draws the panel; the curve in `curveColour`, the marker in
// `markerColour`.
void DrawPlotPanel(SvgWriter& svg, const PlotPanel& panel, const char* curveColour,
                   const char* markerColour);

}  // namespace tfion
