#!/usr/bin/env python3
"""Checks an ion's plot against its radial table.

Usage: plot_check.py PLOT.svg TABLE.csv [--neutral]

The SVG must parse as XML and hold two panels; in each, the axis map is
worked out from the tick marks and their printed labels alone, and every
point of the curve must be the table's value put through that map. The
boundary marker must stand at the table's last x (and r) for an ion, and be
absent for the neutral atom. Prints what is wrong and exits 1, else 0.
"""
import csv
import re
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
TOLERANCE = 0.002  # pixels: three decimals in the points, plus the map's rounding


def fail(message):
    print("plot_check: " + message)
    sys.exit(1)


def axis_map(axis, coordinate):
    """(value -> pixel) from the ticks of one axis group."""
    ticks = [float(line.get(coordinate)) for line in axis.iter(SVG + "line")
             if line.get("class") == "tick"]
    labels = [float(text.text) for text in axis.iter(SVG + "text")
              if text.get("class") == "tick-label"]
    if len(ticks) < 2 or len(ticks) != len(labels):
        fail("axis with %d ticks and %d labels" % (len(ticks), len(labels)))
    scale = (ticks[-1] - ticks[0]) / (labels[-1] - labels[0])
    for pixel, value in zip(ticks, labels):
        if abs(ticks[0] + (value - labels[0]) * scale - pixel) > TOLERANCE:
            fail("tick %g at %g is off the line of the others" % (value, pixel))
    return lambda value: ticks[0] + (value - labels[0]) * scale


def check_panel(panel, xs, ys, boundary):
    axes = {g.get("class"): g for g in panel.iter(SVG + "g")}
    for name in ("x-axis", "y-axis"):
        if name not in axes:
            fail("panel %s has no %s" % (panel.get("id"), name))
        labels = [t for t in axes[name].iter(SVG + "text") if t.get("class") == "axis-label"]
        if len(labels) != 1 or not labels[0].text.strip():
            fail("panel %s: %s has no label" % (panel.get("id"), name))
    to_x = axis_map(axes["x-axis"], "x1")
    to_y = axis_map(axes["y-axis"], "y1")
    curves = [p for p in panel.iter(SVG + "polyline") if p.get("class") == "curve"]
    if len(curves) != 1:
        fail("panel %s has %d curves" % (panel.get("id"), len(curves)))
    points = [tuple(map(float, pair.split(","))) for pair in curves[0].get("points").split()]
    if len(points) != len(xs):
        fail("panel %s: %d points for %d rows" % (panel.get("id"), len(points), len(xs)))
    for k, ((px, py), x, y) in enumerate(zip(points, xs, ys)):
        if abs(px - to_x(x)) > TOLERANCE or abs(py - to_y(y)) > TOLERANCE:
            fail("panel %s point %d is (%g, %g), the row maps to (%g, %g)"
                 % (panel.get("id"), k, px, py, to_x(x), to_y(y)))
    markers = [g for g in panel.iter(SVG + "g") if g.get("class") == "boundary"]
    if boundary is None:
        if markers:
            fail("panel %s marks a boundary on the neutral atom" % panel.get("id"))
        return
    if len(markers) != 1:
        fail("panel %s has %d boundary marks" % (panel.get("id"), len(markers)))
    line = next(markers[0].iter(SVG + "line"))
    if abs(float(line.get("x1")) - to_x(boundary)) > TOLERANCE:
        fail("panel %s: boundary at %s, expected %g"
             % (panel.get("id"), line.get("x1"), to_x(boundary)))


def main():
    if len(sys.argv) < 3:
        fail("usage: plot_check.py PLOT.svg TABLE.csv [--neutral]")
    neutral = "--neutral" in sys.argv[3:]
    try:
        root = ET.parse(sys.argv[1]).getroot()
    except ET.ParseError as error:
        fail("not well-formed XML: %s" % error)
    if root.tag != SVG + "svg":
        fail("the root element is %s" % root.tag)
    with open(sys.argv[2], newline="") as table:
        rows = list(csv.reader(table))
    header, rows = rows[0], [list(map(float, row)) for row in rows[1:]]
    column = {name: k for k, name in enumerate(header)}
    r = [row[column["r (bohr)"]] for row in rows]
    x = [row[column["x (r/b)"]] for row in rows]
    phi = [row[column["phi"]] for row in rows]
    radial = [row[column["4 pi r^2 rho (electrons/bohr)"]] for row in rows]
    panels = {g.get("id"): g for g in root.iter(SVG + "g") if g.get("class") == "panel"}
    if set(panels) != {"phi-panel", "density-panel"}:
        fail("panels %s" % sorted(panels))
    check_panel(panels["phi-panel"], x, phi, None if neutral else x[-1])
    check_panel(panels["density-panel"], r, radial, None if neutral else r[-1])
    titles = [t for t in root.iter(SVG + "text") if t.get("class") == "title"]
    if len(titles) != 1 or not re.search(r"Thomas-Fermi (ion|neutral atom) ", titles[0].text):
        fail("no title naming the ion")
    print("plot_check: %d points in each panel agree with the table" % len(rows))


main()
