#!/usr/bin/env python3
"""Renders an SVG plot with headless Chromium and looks for a colour.

Usage: plot_render.py PLOT.svg OUT.png COLOUR[,COLOUR...] LEFT-RIGHT [LEFT-RIGHT ...]

Each LEFT-RIGHT is a band of pixel columns (a panel); the PNG must show
each colour (#rrggbb, within a small tolerance for smoothing) in every band.
Exits 0 when it does, 1 when it does not, 77 with a SKIP line when there is
no Chromium to render with.
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib


def chromium():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    return None


def decode_png(data):
    """(width, height, rows of RGB(A) bytes, bytes per pixel) of a plain PNG."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at, idat, width, height, colour = 8, b"", 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError("unexpected PNG format")
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    pixel = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * pixel
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - pixel] if i >= pixel else 0
            up = previous[i]
            corner = previous[i - pixel] if i >= pixel else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc
                                      else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, rows, pixel


def main():
    if len(sys.argv) < 5:
        print("usage: plot_render.py PLOT.svg OUT.png COLOUR[,COLOUR...] LEFT-RIGHT...")
        return 2
    svg, png, colours = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
    bands = [tuple(map(int, band.split("-"))) for band in sys.argv[4:]]
    browser = chromium()
    if browser is None:
        print("SKIP: chromium is not installed (the test command installs it as root)")
        return 77
    # The window is the document's own size, read from its root element.
    with open(svg, encoding="utf-8") as document:
        head = document.read(2000)
    size = [re.search(name + r'="([0-9.]+)"', head) for name in ("width", "height")]
    window = "%d,%d" % tuple(int(float(m.group(1))) if m else d for m, d in zip(size, (960, 440)))
    with tempfile.TemporaryDirectory() as profile:
        command = [browser, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update",
                   "--disable-sync", "--user-data-dir=" + profile, "--hide-scrollbars",
                   "--force-device-scale-factor=1", "--window-size=" + window,
                   "--screenshot=" + png, "file://" + svg]
        if os.geteuid() == 0:
            command.insert(1, "--no-sandbox")  # Chromium refuses to run as root with it
        result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                timeout=120)
    if result.returncode != 0 or not os.path.exists(png):
        print("chromium failed (%d): %s" % (result.returncode, result.stdout[-2000:]))
        return 1
    with open(png, "rb") as image:
        width, height, rows, pixel = decode_png(image.read())
    for colour in colours.split(","):
        wanted = tuple(int(colour[k:k + 2], 16) for k in (1, 3, 5))
        for left, right in bands:
            found = 0
            for line in rows:
                for x in range(max(left, 0), min(right, width)):
                    if all(abs(line[x * pixel + c] - wanted[c]) <= 8 for c in range(3)):
                        found += 1
            if found < 50:
                print("plot_render: columns %d-%d show the colour %s in %d pixels only"
                      % (left, right, colour, found))
                return 1
            print("plot_render: columns %d-%d show %s in %d pixels" % (left, right, colour, found))
    return 0


sys.exit(main())
