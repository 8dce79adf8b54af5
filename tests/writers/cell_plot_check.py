#!/usr/bin/env python3
"""Checks a cell table's plot against the table's CSV.

Usage: cell_plot_check.py PLOT.svg TABLE.csv

The SVG must parse as XML and hold the panel "zstar-panel". Each axis map is
worked out from the tick marks and their printed labels alone ("0.01",
"10", "10⁴", "10⁻⁵"): linear when the ticks stand evenly in the labels,
logarithmic when they stand evenly in the labels' logarithms. The CSV's rows
of one density in a run make one curve: the solid polyline of class "model"
must hold the rows' (T, Z*) put through the maps, in order, and the dashed
one of class "fit" beside it, in the same colour, their (T, Z* fit); points
a logarithmic axis cannot show (T = 0) are left out of both. The legend
names every density. Prints what is wrong and exits 1, else 0.
"""
import csv
import math
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
TOLERANCE = 0.002  # pixels: three decimals in the points, plus the map's rounding
SUPERSCRIPTS = {c: str(k) for k, c in enumerate("⁰¹²³⁴⁵⁶⁷⁸⁹")}
SUPERSCRIPTS["⁻"] = "-"


def fail(message):
    print("cell_plot_check: " + message)
    sys.exit(1)


def label_value(text):
    """The number a tick label shows: plain, or 10 with a superscript power."""
    if text.startswith("10") and any(c in SUPERSCRIPTS for c in text[2:]) and text[2:]:
        return 10.0 ** int("".join(SUPERSCRIPTS[c] for c in text[2:]))
    return float(text)


def fits(pixels, values):
    """Whether the pixels stand on one line in the values."""
    scale = (pixels[-1] - pixels[0]) / (values[-1] - values[0])
    return all(abs(pixels[0] + (v - values[0]) * scale - p) <= TOLERANCE
               for p, v in zip(pixels, values))


def axis_map(axis, coordinate):
    """(value -> pixel or None, logarithmic) from the ticks of one axis group."""
    ticks = [float(line.get(coordinate)) for line in axis.iter(SVG + "line")
             if line.get("class") == "tick"]
    labels = [label_value(text.text) for text in axis.iter(SVG + "text")
              if text.get("class") == "tick-label"]
    if len(ticks) < 2 or len(ticks) != len(labels):
        fail("axis with %d ticks and %d labels" % (len(ticks), len(labels)))
    if fits(ticks, labels):
        scale = (ticks[-1] - ticks[0]) / (labels[-1] - labels[0])
        return (lambda v: ticks[0] + (v - labels[0]) * scale), False
    logs = [math.log10(v) if v > 0 else float("nan") for v in labels]
    if all(v == v for v in logs) and fits(ticks, logs):
        scale = (ticks[-1] - ticks[0]) / (logs[-1] - logs[0])
        return (lambda v: ticks[0] + (math.log10(v) - logs[0]) * scale if v > 0 else None), True
    fail("the ticks stand evenly neither in their labels nor in their logarithms")


def points_of(polyline):
    text = polyline.get("points").strip()
    return [tuple(map(float, pair.split(","))) for pair in text.split()] if text else []


def check_curve(name, polyline, xs, ys, to_x, to_y):
    expected = []
    for x, y in zip(xs, ys):
        px, py = to_x(x), to_y(y)
        if px is not None and py is not None:
            expected.append((px, py))
    points = points_of(polyline)
    if len(points) != len(expected):
        fail("%s has %d points for %d rows" % (name, len(points), len(expected)))
    for k, ((px, py), (ex, ey)) in enumerate(zip(points, expected)):
        if abs(px - ex) > TOLERANCE or abs(py - ey) > TOLERANCE:
            fail("%s point %d is (%g, %g), the row maps to (%g, %g)" % (name, k, px, py, ex, ey))


def main():
    if len(sys.argv) != 3:
        fail("usage: cell_plot_check.py PLOT.svg TABLE.csv")
    try:
        root = ET.parse(sys.argv[1]).getroot()
    except ET.ParseError as error:
        fail("not XML: %s" % error)
    panels = [g for g in root.iter(SVG + "g") if g.get("id") == "zstar-panel"]
    if len(panels) != 1:
        fail("%d panels named zstar-panel" % len(panels))
    panel = panels[0]
    axes = {g.get("class"): g for g in panel.iter(SVG + "g")}
    to_x, _ = axis_map(axes["x-axis"], "x1")
    to_y, _ = axis_map(axes["y-axis"], "y1")

    with open(sys.argv[2], newline="") as table:
        rows = list(csv.DictReader(table))
    curves = []  # (density, [T], [Z*], [fit])
    for row in rows:
        density = row["density (g/cm3)"] or row["R (bohr)"]
        if not curves or curves[-1][0] != density:
            curves.append((density, [], [], []))
        curves[-1][1].append(float(row["T (eV)"]))
        curves[-1][2].append(float(row["Z*"]))
        fit = row["Z* (More's fit)"]
        curves[-1][3].append(float(fit) if fit else None)

    polylines = list(panel.iter(SVG + "polyline"))
    models = [p for p in polylines if p.get("class") == "model"]
    fitted = [p for p in polylines if p.get("class") == "fit"]
    if len(models) != len(curves):
        fail("%d model curves for %d densities" % (len(models), len(curves)))
    if len(fitted) != sum(1 for c in curves if c[3] and c[3][0] is not None):
        fail("%d fit curves" % len(fitted))
    colours = [m.get("stroke") for m in models]
    if len(set(colours[:8])) != len(colours[:8]):
        fail("the first curves share colours: %s" % colours)
    fits_left = list(fitted)
    for k, (density, ts, zs, fs) in enumerate(curves):
        model = models[k]
        if model.get("stroke-dasharray") not in (None, "none"):
            fail("model curve %d is dashed" % k)
        check_curve("model curve %d" % k, model, ts, zs, to_x, to_y)
        if fs and fs[0] is not None:
            fit = fits_left.pop(0)
            if fit.get("stroke") != model.get("stroke"):
                fail("fit curve %d is %s beside a %s model" % (k, fit.get("stroke"),
                                                                model.get("stroke")))
            if fit.get("stroke-dasharray") in (None, "none"):
                fail("fit curve %d is not dashed" % k)
            check_curve("fit curve %d" % k, fit, ts, fs, to_x, to_y)

    legend = [g for g in root.iter(SVG + "g") if g.get("class") == "legend"]
    if len(legend) != 1:
        fail("%d legends" % len(legend))
    named = [float(t.text.split(" = ")[1].split(" ")[0])
             for t in legend[0].iter(SVG + "text") if " = " in t.text]
    for density, _, _, _ in curves:
        if not any(abs(value / float(density) - 1) < 1e-5 for value in named):
            fail("the legend does not name %s (it names %s)" % (density, named))
    print("cell_plot_check: %d curves match the table" % len(curves))
    return 0


sys.exit(main())
