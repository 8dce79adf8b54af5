"""tfion.solve(..., corrections=True): the corrections of `tfion solve
--corrections` to the last printed digit, None without them, through pickles
bit for bit; the exchange energy against an independent mpmath quadrature of
the Dirac functional over the solved density; and solve_many's corrections,
each solve's bit for bit, NaN where an entry is bad."""
import decimal
import pickle
import unittest

import mpmath
import numpy

import tfion
from support import exact, rounded, solve_json, x87_bytes

KEYS = ["E_scott", "E_exchange", "E_quantum", "E_corrected"]
IONS = [("26", "26"), ("26", "20"), ("10", "9"), ("1", "0.001"), ("3.5", "2.25")]


class Corrections(unittest.TestCase):
    def test_values_equal_the_json_to_the_last_printed_digit(self):
        for z, n in IONS:
            with self.subTest(Z=z, N=n):
                ion = tfion.solve(z, n, corrections=True)
                expected = solve_json(z, n, "--corrections")
                for key in KEYS:
                    value = getattr(ion.extended, key)
                    self.assertEqual(rounded(exact(value), 17), decimal.Decimal(expected[key]),
                                     key)
                    self.assertEqual(getattr(ion, key), float(value))
                    self.assertEqual(ion.as_dict()[key], float(value))
                for key in KEYS[1:]:  # the JSON gives three digits of each bound
                    self.assertEqual(f"{ion.relative_error[key]:.2e}",
                                     f"{float(expected['relative_error'][key]):.2e}", key)
                self.assertEqual(ion.E_scott, float(z) ** 2 / 2)
                self.assertAlmostEqual(ion.E_quantum / ion.E_exchange, 2 / 9, delta=1e-15)

    def test_without_them_they_are_none_and_absent(self):
        ion = tfion.solve(26, 20)
        for key in KEYS:
            self.assertIsNone(getattr(ion, key))
            self.assertIsNone(getattr(ion.extended, key))
            self.assertNotIn(key, ion.as_dict())
            self.assertNotIn(key, ion.relative_error)
        self.assertEqual(ion.E, tfion.solve(26, 20, corrections=True).E)

    def test_a_pickle_keeps_them_bit_for_bit(self):
        for corrections in (False, True):
            ion = tfion.solve(26, 20, corrections=corrections)
            back = pickle.loads(pickle.dumps(ion))
            for key in KEYS:
                if corrections:
                    self.assertEqual(x87_bytes(getattr(back.extended, key)),
                                     x87_bytes(getattr(ion.extended, key)))
                else:
                    self.assertIsNone(getattr(back, key))

    def test_bad_input_is_refused_as_without_them(self):
        for z, n in [(26, 27), (0, 1), ("x", 1)]:
            with self.subTest(Z=z, N=n):
                with self.assertRaises(ValueError) as plain:
                    tfion.solve(z, n)
                with self.assertRaises(ValueError) as corrected:
                    tfion.solve(z, n, corrections=True)
                self.assertEqual(str(corrected.exception), str(plain.exception))

    def test_exchange_is_the_dirac_functional_of_the_density(self):
        # E_x = -(3/4)(3/pi)^(1/3) integral of rho^(4/3) 4 pi r^2 dr, by mpmath's
        # quadrature over the profile's density, in pieces that end at x0.
        mpmath.mp.dps = 20
        for z, n in [(10, 9), (26, 13), (80, 8)]:
            with self.subTest(Z=z, N=n):
                ion = tfion.solve(z, n, corrections=True)
                b = ion.b

                def integrand(x):
                    rho = mpmath.mpf(ion.density(float(x)))
                    r = b * x
                    return rho ** (mpmath.mpf(4) / 3) * 4 * mpmath.pi * r * r * b

                ends = [0, 0.01 * ion.x0, 0.1 * ion.x0, 0.5 * ion.x0, 0.9 * ion.x0, ion.x0]
                integral = mpmath.quad(integrand, ends)
                expected = -mpmath.mpf(3) / 4 * (3 / mpmath.pi) ** (mpmath.mpf(1) / 3) * integral
                self.assertLess(abs(ion.E_exchange / float(expected) - 1), 1e-12)


class SolveManyCorrections(unittest.TestCase):
    def test_each_ion_has_the_corrections_solve_gives_bit_for_bit(self):
        z, n = zip(*IONS)
        many = tfion.solve_many(z, n, jobs=2, extended=True, corrections=True)
        for i, (zi, ni) in enumerate(IONS):
            alone = tfion.solve(zi, ni, corrections=True)
            for key in KEYS:
                with self.subTest(Z=zi, N=ni, key=key):
                    self.assertEqual(x87_bytes(many[key][i]),
                                     x87_bytes(getattr(alone.extended, key)))
            for key in KEYS[1:]:
                self.assertEqual(many["relative_error"][key][i], alone.relative_error[key])
            self.assertEqual(x87_bytes(many["E"][i]), x87_bytes(alone.extended.E))
        self.assertEqual(many["E_corrected"].dtype, numpy.longdouble)

    def test_physics_holds_over_a_broadcast_array(self):
        # Scott's term is Z^2/2, the quantum correction 2/9 of the exchange, and
        # the neutral atom's exchange -0.2208274118117274 Z^(5/3).
        z = numpy.array([[2], [10], [54], [92]])
        many = tfion.solve_many(z, [1, 2], corrections=True)
        self.assertEqual(many["E_scott"].shape, (4, 2))
        self.assertEqual(many["E_scott"].dtype, numpy.float64)
        numpy.testing.assert_array_equal(many["E_scott"], numpy.broadcast_to(z**2 / 2, (4, 2)))
        numpy.testing.assert_allclose(many["E_quantum"] / many["E_exchange"], 2 / 9, rtol=1e-15)
        numpy.testing.assert_allclose(many["E_corrected"], many["E"] + many["E_scott"] +
                                      many["E_exchange"] + many["E_quantum"], rtol=1e-15)
        helium = tfion.solve_many(2, 2, corrections=True)
        self.assertAlmostEqual(float(helium["E_exchange"]) / (-0.2208274118117274 * 2 ** (5 / 3)),
                               1, delta=1e-14)

    def test_bad_entries_are_nan_and_without_them_the_keys_are_absent(self):
        many = tfion.solve_many([26, 26, 0], [20, 27, 1], corrections=True)
        self.assertEqual(list(many["status"]), ["ok", "bad input", "bad input"])
        for key in KEYS:
            self.assertTrue(numpy.isnan(many[key][1:]).all(), key)
            self.assertFalse(numpy.isnan(many[key][0]), key)
        for key in KEYS[1:]:
            self.assertTrue(numpy.isnan(many["relative_error"][key][1:]).all(), key)
        plain = tfion.solve_many([26, 26], [20, 27])
        for key in KEYS:
            self.assertNotIn(key, plain)
            self.assertNotIn(key, plain["relative_error"])
        self.assertEqual(plain["E"][0], many["E"][0])


if __name__ == "__main__":
    unittest.main()
