"""What the Python module's tests share: the real binary, and exact numbers.

The tests compare the module with `tfion solve` and `tfion cell` run as a
user runs them (the binary's path comes from ctest in TFION_BINARY), and
read numpy.longdouble values from their x87 bytes into exact fractions, so
no comparison goes through NumPy's own decimal conversions or through
double.
"""
import csv
import decimal
import io
import json
import os
import subprocess
from fractions import Fraction

import numpy

BINARY = os.environ.get("TFION_BINARY", "build/tfion")
SOURCE_DIR = os.path.abspath(os.environ.get("TFION_SOURCE_DIR", "."))


def run(*args, check=True, stdin=None):
    """The binary's (exit status, standard output, standard error)."""
    done = subprocess.run([BINARY, *args], capture_output=True, text=True, input=stdin,
                          check=False)
    if check and done.returncode != 0:
        raise AssertionError(f"tfion {' '.join(args)}: {done.returncode} {done.stderr}")
    return done.returncode, done.stdout, done.stderr


def solve_json(*args):
    """`tfion solve ARGS --format json`, its numbers kept as their texts."""
    _, out, _ = run("solve", *args, "--format", "json")
    return json.loads(out, parse_float=str, parse_int=str)


def cell_json(*args, digits=17):
    """`tfion cell --format json --digits D ARGS`, its numbers kept as their texts."""
    _, out, _ = run("cell", "--format", "json", "--digits", str(digits), *args)
    return json.loads(out, parse_float=str, parse_int=str)


def solve_text(*args, digits=21):
    """`tfion solve ARGS --digits D` as {line name: its first word after the name}."""
    _, out, _ = run("solve", *args, "--digits", str(digits))
    return {line[:11].strip(): line[11:].split()[0] for line in out.splitlines()}


def read_csv(text):
    """CSV text as a header and rows of strings."""
    rows = list(csv.reader(io.StringIO(text)))
    return rows[0], rows[1:]


def exact(value):
    """The exact value of a numpy.longdouble from its x87 bytes, as a Fraction
    (or a float for infinities and NaN)."""
    raw = numpy.asarray(value, dtype=numpy.longdouble).tobytes()[:10]
    significand = int.from_bytes(raw[:8], "little")
    top = int.from_bytes(raw[8:10], "little")
    sign = -1 if top >> 15 else 1
    exponent = top & 0x7FFF
    if exponent == 0x7FFF:
        return sign * float("inf") if significand << 1 == 1 << 64 else float("nan")
    return sign * Fraction(significand) * Fraction(2) ** (max(exponent, 1) - 16383 - 63)


def x87_bytes(value):
    """The ten bytes that hold a numpy.longdouble's value (not its padding)."""
    return numpy.asarray(value, dtype=numpy.longdouble).tobytes()[:10]


def rounded(value, digits):
    """A Fraction (or float) rounded once to `digits` significant digits, as
    a Decimal, ties to even."""
    value = Fraction(value)
    if value == 0:
        return decimal.Decimal(0)
    # A binary fraction has a finite decimal expansion: numerator * 5^k / 10^k.
    k = value.denominator.bit_length() - 1
    assert value.denominator == 1 << k
    whole = decimal.Decimal(value.numerator * 5**k).scaleb(-k, decimal.Context(prec=100000))
    return decimal.Context(prec=digits, rounding=decimal.ROUND_HALF_EVEN).plus(whole)
