#!/usr/bin/env python3
"""Checks that every curve of a cell plot can be told apart from the others.

Usage: plot_curves_apart.py PLOT.svg

The SVG must parse as XML. Each polyline of class "model" or "fit" is seen
as its stroke colour, its dash pattern and the marker drawn at its points
(the outline, fill and stroke of the marker's path, or none): no two may
look the same. A marker a curve names must exist and be drawn in the
curve's colour. The legend must show each model curve's look once (its
colour and marker; the legend's lines are solid). Prints what is wrong and
exits 1, else 0.
"""
import re
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"


def fail(message):
    print("plot_curves_apart: " + message)
    sys.exit(1)


def main():
    if len(sys.argv) != 2:
        fail("usage: plot_curves_apart.py PLOT.svg")
    root = ET.parse(sys.argv[1]).getroot()
    markers = {}
    for marker in root.iter(SVG + "marker"):
        paths = list(marker.iter(SVG + "path"))
        if len(paths) != 1:
            fail("marker %s has %d paths" % (marker.get("id"), len(paths)))
        path = paths[0]
        markers[marker.get("id")] = (path.get("d"), path.get("fill"), path.get("stroke"))

    def marker_look(element, colour):
        refs = {element.get(side) for side in ("marker-start", "marker-mid", "marker-end")}
        refs.discard(None)
        if not refs:
            return None
        if len(refs) != 1:
            fail("a curve names several markers: %s" % sorted(refs))
        found = re.fullmatch(r"url\(#([^)]+)\)", refs.pop())
        if not found or found.group(1) not in markers:
            fail("a curve names a marker that is not there")
        look = markers[found.group(1)]
        if look[2] != colour or look[1] not in ("none", colour):
            fail("marker %s is not in its curve's colour %s" % (found.group(1), colour))
        return look

    seen = {}
    model_looks = []
    for line in root.iter(SVG + "polyline"):
        kind = line.get("class")
        if kind not in ("model", "fit"):
            continue
        colour = line.get("stroke")
        look = (colour, line.get("stroke-dasharray"), marker_look(line, colour))
        if look in seen:
            fail("%s curve %d looks the same as %s curve %d: %s" %
                 (kind, len(seen), seen[look][0], seen[look][1], look))
        seen[look] = (kind, len(seen))
        if kind == "model":
            model_looks.append((colour, look[2]))
    legend = [g for g in root.iter(SVG + "g") if g.get("class") == "legend"]
    if len(legend) != 1:
        fail("%d legends" % len(legend))
    entries = []
    for element in legend[0]:
        if element.tag in (SVG + "line", SVG + "polyline") and element.get("stroke") != "#555555":
            entries.append((element.get("stroke"), marker_look(element, element.get("stroke"))))
    if entries != model_looks:
        fail("the legend shows %d curves, not the %d model curves in their looks" %
             (len(entries), len(model_looks)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
