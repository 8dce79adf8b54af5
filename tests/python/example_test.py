"""The example a physicist would run (examples/ion_profiles.py) runs
headless and writes a PNG that holds both panels, each with a curve for
every ion in the colours of the plot's colour cycle."""
import os
import subprocess
import sys
import tempfile
import unittest

import matplotlib
import matplotlib.image
import numpy

from support import SOURCE_DIR

SCRIPT = os.path.join(SOURCE_DIR, "examples", "ion_profiles.py")
# Matplotlib's first four colours: the curves of N = 26, 20, 13 and 6.
CURVES = ["#1f77b4", "#ff7f0e", "#2ca02c", "#d62728"]


class Example(unittest.TestCase):
    def test_writes_a_png_with_every_curve_in_both_panels(self):
        with tempfile.TemporaryDirectory() as directory:
            path = os.path.join(directory, "iron.png")
            environment = dict(os.environ, MPLBACKEND="Agg")
            environment.pop("DISPLAY", None)
            subprocess.run([sys.executable, SCRIPT, path], check=True, env=environment,
                           cwd=directory, timeout=120)
            with open(path, "rb") as file:
                self.assertEqual(file.read(8), b"\x89PNG\r\n\x1a\n")
            pixels = matplotlib.image.imread(path)[:, :, :3]
        height, width, _ = pixels.shape
        self.assertGreater(width, 600)
        self.assertGreater(height, 250)
        for colour in CURVES:
            rgb = numpy.array(matplotlib.colors.to_rgb(colour))
            hits = (numpy.abs(pixels - rgb).max(axis=2) < 0.02)
            # Each panel (and the legend in it) shows the curve.
            for name, panel in [("left", hits[:, :width // 2]), ("right", hits[:, width // 2:])]:
                self.assertGreater(panel.sum(), 100, f"{colour} in the {name} panel")


if __name__ == "__main__":
    unittest.main()
