"""The profile methods of tfion.Ion: the radial table's values, an
independent solution of the equation, the relations between the fields,
every input shape and type, nothing beyond x0, and bad x refused."""
import decimal
import math
import os
import tempfile
import unittest
from fractions import Fraction

import mpmath
import numpy

import tfion
from support import exact, read_csv, run, x87_bytes

FIELDS = ["phi", "phi_prime", "density", "radial_density", "electrons_inside"]


def table(z, n, points):
    """`tfion solve Z N --table` as columns of floats: r, x, phi, rho, 4 pi r^2 rho, inside."""
    with tempfile.TemporaryDirectory() as directory:
        path = os.path.join(directory, "table.csv")
        run("solve", z, n, "--table", path, "--points", str(points))
        with open(path, encoding="ascii") as file:
            _, rows = read_csv(file.read())
    return numpy.array([[float(field) for field in row] for row in rows]).T


class ProfileValues(unittest.TestCase):
    def test_agrees_with_the_radial_table(self):
        for z, n in [("26", "13"), ("26", "26"), ("1", "0.001"), ("92", "91")]:
            with self.subTest(Z=z, N=n):
                ion = tfion.solve(z, n)
                r, x, phi, rho, radial, inside = table(z, n, 201)
                numpy.testing.assert_allclose(ion.b * x, r, rtol=1e-15)
                # The table's x is printed to 17 digits, hence a small margin;
                # at the nucleus rho is infinite in both.
                for ours, theirs in [(ion.phi(x), phi), (ion.density(x), rho),
                                     (ion.radial_density(x), radial),
                                     (ion.electrons_inside(x), inside)]:
                    finite = numpy.isfinite(theirs)
                    numpy.testing.assert_array_equal(ours[~finite], theirs[~finite])
                    numpy.testing.assert_allclose(ours[finite], theirs[finite], rtol=2e-15,
                                                  atol=1e-15 * numpy.abs(theirs[finite]).max())

    def test_matches_an_independent_solution_of_the_equation(self):
        # Z = 26, N = 20 by shooting outwards from the nucleus with mpmath's
        # Taylor integrator at 32 digits, in t = sqrt(x).
        ion = tfion.solve(26, 20)
        for x, phi, slope in [
                (0.5, "0.6063570932426202717986358", "-0.4908819946429038335966757"),
                (1.0, "0.4224946784890982900052302", "-0.2760912084215511188085021"),
                (2.0, "0.2385143354556914143510311", "-0.1222459416873245547422475"),
                (4.0, "0.08993007113323621501056869", "-0.04759987414217818700697204")]:
            at = numpy.longdouble(x)
            for ours, expected in [(ion.phi(at), phi), (ion.phi_prime(at), slope)]:
                expected = Fraction(expected)
                self.assertLess(abs(exact(ours) - expected), Fraction(4, 10**18) * abs(expected))

    def test_densities_and_count_hold_together(self):
        # 4 pi r^2 rho is the radial density, and its integral over r counts
        # the electrons inside (tanh-sinh quadrature, which takes the x^(1/2)
        # at the nucleus and the s^(3/2) at x0 in its stride).
        mpmath.mp.dps = 20
        for z, n in [(26, 20), (10, 10), (54, 3)]:
            with self.subTest(Z=z, N=n):
                ion = tfion.solve(z, n)
                end = min(ion.x0, 30.0)
                x = numpy.linspace(0.01, end, 50)
                numpy.testing.assert_allclose(4 * math.pi * (ion.b * x) ** 2 * ion.density(x),
                                              ion.radial_density(x), rtol=1e-15)
                for upper in [0.3 * end, end]:
                    count = mpmath.quad(lambda t: ion.radial_density(float(t)) * ion.b,
                                        [0, upper])
                    self.assertAlmostEqual(float(count) / ion.electrons_inside(upper), 1.0,
                                           delta=1e-13)

    def test_the_ends_of_an_ion(self):
        ion = tfion.solve(26, 20)
        at_nucleus = [ion.phi(0.0), ion.density(0.0), ion.radial_density(0.0),
                      ion.electrons_inside(0.0)]
        self.assertEqual(at_nucleus, [1.0, float("inf"), 0.0, 0.0])
        self.assertAlmostEqual(-ion.phi_prime(0.0) / ion.minus_phi_prime_0, 1.0, delta=1e-15)
        # Beyond x0 there are no electrons: phi and the densities are 0 and
        # the count stays N.
        beyond = numpy.array([ion.x0 * (1 + 1e-12), 1.5 * ion.x0, 1e6, numpy.inf])
        for field in ["phi", "phi_prime", "density", "radial_density"]:
            numpy.testing.assert_array_equal(getattr(ion, field)(beyond), 0.0, field)
        numpy.testing.assert_allclose(ion.electrons_inside(beyond), 20.0, rtol=1e-16)
        self.assertAlmostEqual(ion.electrons_inside(ion.x0) / 20.0, 1.0, delta=1e-16)
        # The neutral atom reaches to infinity, with N electrons there.
        atom = tfion.solve(26, 26)
        self.assertGreater(atom.phi(1e4), 0.0)
        self.assertEqual(atom.phi(math.inf), 0.0)
        self.assertAlmostEqual(atom.electrons_inside(math.inf) / 26.0, 1.0, delta=1e-16)


class ProfileShapes(unittest.TestCase):
    ion = tfion.solve(26, 20)

    def test_result_has_the_shape_and_type_of_x(self):
        longdouble = numpy.longdouble
        cases = [  # x, the result's type, its shape, its dtype
            (0.5, float, None, None),
            (1, float, None, None),
            (numpy.float64(0.5), float, None, None),
            (numpy.float32(0.5), numpy.float64, (), numpy.float64),
            (longdouble(0.5), longdouble, (), longdouble),
            (numpy.array(0.5), numpy.ndarray, (), numpy.float64),
            ([0.5, 1.0], numpy.ndarray, (2,), numpy.float64),
            ([longdouble(0.5), longdouble(1)], numpy.ndarray, (2,), longdouble),
            (numpy.linspace(0, 8, 24).reshape(2, 3, 4), numpy.ndarray, (2, 3, 4), numpy.float64),
            (numpy.arange(6).reshape(3, 2), numpy.ndarray, (3, 2), numpy.float64),
            (numpy.ones((2, 2), dtype=longdouble), numpy.ndarray, (2, 2), longdouble),
            (numpy.linspace(0, 8, 40)[::3], numpy.ndarray, (14,), numpy.float64),
            (numpy.asfortranarray(numpy.linspace(0, 8, 6).reshape(2, 3)), numpy.ndarray, (2, 3),
             numpy.float64),
            (numpy.zeros((0, 3)), numpy.ndarray, (0, 3), numpy.float64),
        ]
        for x, kind, shape, dtype in cases:
            for field in FIELDS:
                with self.subTest(x=x, field=field):
                    result = getattr(self.ion, field)(x)
                    self.assertIs(type(result), kind)
                    if shape is None:
                        self.assertEqual(result, getattr(self.ion, field)(float(x)))
                        continue
                    self.assertEqual(numpy.shape(result), shape)
                    self.assertEqual(numpy.asarray(result).dtype, dtype)
                    # Each element is the value at that point alone.
                    one = numpy.asarray(x, dtype=dtype)
                    for index in numpy.ndindex(shape):
                        point = getattr(self.ion, field)(one[index])
                        self.assertEqual(x87_bytes(result[index]), x87_bytes(point))

    def test_long_double_in_keeps_the_digits_double_drops(self):
        x = numpy.longdouble(1) / 3
        extended = self.ion.phi(x)
        self.assertNotEqual(exact(extended), Fraction(self.ion.phi(float(x))))
        self.assertEqual(Fraction(float(extended)), Fraction(self.ion.phi(float(x))))

    def test_negative_or_nan_x_is_a_value_error_naming_the_point(self):
        cases = [(-1.0, "x must not be negative: x = -1.0"),
                 (math.nan, "x is not a number: x = nan"),
                 (numpy.float32(-2), "x must not be negative: x = -2.0"),
                 ([0.5, -0.25, -1.0], r"x must not be negative: x\[1\] = -0.25"),
                 (numpy.array([[0.0, 1.0], [numpy.nan, -1.0]]),
                  r"x is not a number: x\[1, 0\] = nan"),
                 (numpy.array([2, -3], dtype=numpy.longdouble),
                  r"x must not be negative: x\[1\] = -3.0")]
        for x, message in cases:
            for field in FIELDS:
                with self.subTest(x=x, field=field):
                    with self.assertRaisesRegex(ValueError, "^" + message + "$"):
                        getattr(self.ion, field)(x)
        self.assertEqual(self.ion.phi(-0.0), 1.0)

    def test_what_is_no_real_number_is_a_type_error_naming_the_point(self):
        # Neither NaN (None) nor a real part (a complex number) stands in for
        # what was given; the refusal names the first such point and its type.
        cases = [("x", r"str: x = 'x'"),
                 (None, r"NoneType: x = None"),
                 (object(), r"object: x = <object object at 0x[0-9a-f]+>"),
                 (1 + 2j, r"complex: x = \(1\+2j\)"),
                 (numpy.complex128(2), r"complex128: x = .*2\+0j.*"),
                 (numpy.datetime64("2020-01-01"), r"datetime64: x = .*2020-01-01.*"),
                 (b"1", r"bytes: x = b'1'"),
                 ({"x": 1.0}, r"dict: x = \{'x': 1\.0\}"),
                 ([0.5, None], r"NoneType: x\[1\] = None"),
                 (["0.5"], r"str: x\[0\] = '0\.5'"),
                 ([[0.5, 1.0], [2.0, 1j]], r"complex: x\[0, 0\] = \(0\.5\+0j\)"),
                 (numpy.array([[1.0, None]], dtype=object), r"NoneType: x\[0, 1\] = None"),
                 (numpy.array([1, 2 + 1j]), r"complex: x\[0\] = \(1\+0j\)"),
                 (numpy.array(["a", "b"]), r"str: x\[0\] = 'a'")]
        for x, message in cases:
            for field in FIELDS:
                with self.subTest(x=x, field=field):
                    with self.assertRaisesRegex(TypeError, "^x must be a real number, not " +
                                                message + "$"):
                        getattr(self.ion, field)(x)
        # An empty array of texts holds no number either.
        with self.assertRaisesRegex(TypeError, "^x must be real numbers, not an array of <U1$"):
            self.ion.phi(numpy.array([], dtype="U1"))

    def test_other_real_numbers_are_taken_at_their_value(self):
        # Python's exact numbers, booleans (0 and 1) and object arrays of
        # real numbers, each as the float of its value; an int beyond the
        # floats is Python's own OverflowError, as float() gives it.
        for x, at in [(Fraction(1, 2), 0.5), (decimal.Decimal("0.25"), 0.25), (True, 1.0),
                      (numpy.bool_(False), 0.0)]:
            with self.subTest(x=x):
                self.assertEqual(float(self.ion.phi(x)), self.ion.phi(at))
        mixed = self.ion.phi(numpy.array([Fraction(1, 2), decimal.Decimal(2), 3], dtype=object))
        self.assertEqual(mixed.dtype, numpy.float64)
        self.assertEqual(mixed.tolist(), [self.ion.phi(0.5), self.ion.phi(2.0), self.ion.phi(3.0)])
        for x in [10**400, [1.0, 10**400]]:
            with self.assertRaisesRegex(OverflowError, "too large to convert to float"):
                self.ion.phi(x)


if __name__ == "__main__":
    unittest.main()
