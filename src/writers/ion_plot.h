// The plot of a solved ion as a standalone SVG document: the screening
// function phi(x) on the left panel and the radial density 4 pi r^2 rho(r)
// on the right, each with labelled axes, ticks and units, the boundary
// radius marked by a dashed line, and the ion named in the title.
#pragma once

#include <string>

#include "writers/radial_table.h"

namespace tfion {

// The colours the plot uses, so tests can look for them in a rendering.
inline constexpr const char* kCurveColour = "#1f5fbf";
inline constexpr const char* kBoundaryColour = "#c0392b";

std::string IonPlotSvg(const RadialTable& table);

}  // namespace tfion
