"""The Hugoniot example (examples/aluminium_hugoniot.py) runs headless and
writes a PNG with both panels, each holding the model's curve and the shock
data's in matplotlib's first two colours."""
import os
import subprocess
import sys
import tempfile
import unittest

import matplotlib
import matplotlib.image
import numpy

from support import SOURCE_DIR

SCRIPT = os.path.join(SOURCE_DIR, "examples", "aluminium_hugoniot.py")
CURVES = ["#1f77b4", "#ff7f0e"]  # the model, the shock data


class HugoniotExample(unittest.TestCase):
    def test_writes_a_png_with_both_curves_in_both_panels(self):
        with tempfile.TemporaryDirectory() as directory:
            path = os.path.join(directory, "aluminium.png")
            environment = dict(os.environ, MPLBACKEND="Agg")
            environment.pop("DISPLAY", None)
            subprocess.run([sys.executable, SCRIPT, path], check=True, env=environment,
                           cwd=directory, timeout=120)
            with open(path, "rb") as file:
                self.assertEqual(file.read(8), b"\x89PNG\r\n\x1a\n")
            pixels = matplotlib.image.imread(path)[:, :, :3]
        height, width, _ = pixels.shape
        self.assertGreater(width, 600)
        for colour in CURVES:
            rgb = numpy.array(matplotlib.colors.to_rgb(colour))
            hits = numpy.abs(pixels - rgb).max(axis=2) < 0.02
            for name, panel in [("left", hits[:, :width // 2]), ("right", hits[:, width // 2:])]:
                self.assertGreater(panel.sum(), 100, f"{colour} in the {name} panel")


if __name__ == "__main__":
    unittest.main()
