"""tfion.solve(..., corrections=True): the corrections of `tfion solve
--corrections` to the last printed digit, None without them, through pickles
bit for bit; and the exchange energy against an independent mpmath quadrature
of the Dirac functional over the solved density."""
import decimal
import pickle
import unittest

import mpmath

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


if __name__ == "__main__":
    unittest.main()
