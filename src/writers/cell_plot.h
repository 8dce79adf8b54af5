// The plot of a cell table as a standalone SVG document: Z* against the
// temperature, one solid curve per density (or cell radius) and More's fit
// dashed beside it in the same colour (past eight densities with a marker
// shape as well), a legend naming each, the element in the title. The axes are logarithmic where
// the values span a decade or more and are all above 0, else linear from 0.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <tfion/cell.h>

namespace tfion {

// The colours of the curves in turn, so tests can look for them in a
// rendering; the first is the ion plot's curve colour.
inline constexpr const char* kCellCurveColours[] = {"#1f5fbf", "#c0392b", "#2e8b57", "#8e44ad",
                                                    "#e69500", "#16a085", "#6d4c41", "#b7950b"};

// Past the colours, a curve carries a marker at every point, one shape for
// each round of the colours (none in the first): the colour and the shape
// tell every curve apart, up to this many.
inline constexpr std::size_t kCellMarkerShapes = 8;
inline constexpr std::size_t kMaxCellPlotCurves =
    kCellMarkerShapes * (sizeof kCellCurveColours / sizeof kCellCurveColours[0]);

// One curve: the solved states of one density in the order of their
// temperatures (states that are not kOk are left out).
using CellCurve = std::vector<CellState>;

// The document; `curves` share Z and A (the title names the first); at most
// kMaxCellPlotCurves of them, so that each is told apart.
std::string CellPlotSvg(const std::vector<CellCurve>& curves);

}  // namespace tfion
