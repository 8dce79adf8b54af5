"""tfion.cell(..., corrections=True) and cell_many(..., corrections=True): the quantum and
exchange correction against an independent solution of its equations in mpmath
(qe_reference.py), the same numbers as `tfion cell --corrections` to the last digit,
the corrected totals as the plain values plus the shifts, and many states as one."""
import decimal
import pickle
import unittest

import mpmath

import qe_reference
import tfion
from support import cell_json, exact, rounded

HARTREE_EV = 27.211386245988

SHIFTS = ["delta_mu_hartree", "delta_pressure_hartree_bohr3", "delta_pressure_GPa",
          "delta_energy_hartree", "delta_free_energy_hartree", "delta_entropy_kB"]
TOTALS = ["mu_hartree", "pressure_hartree_bohr3", "pressure_GPa", "energy_hartree",
          "free_energy_hartree", "entropy_kB"]


def Mp(value):
    """A numpy.longdouble as an mpmath number, exactly."""
    fraction = exact(value)
    return mpmath.mpf(fraction.numerator) / fraction.denominator


class IndependentSolution(unittest.TestCase):
    def test_the_shifts_match_an_independent_solution_of_the_correction(self):
        # (Z, R in bohr, T in hartree, whether the reference finds mu itself): cold
        # aluminium and hydrogen, whose mu the reference shoots for, and a warm hydrogen
        # cell of unit volume on tfion's mu (whose own reference is cell_reference.py).
        for z, radius, temperature, shoot in [(13, "3", 0, True), (1, "2", 0, True),
                                              (1, "0.6203504908994", 1, False)]:
            cell = tfion.cell(z, radius=radius, temperature=temperature * HARTREE_EV,
                              corrections=True)
            mu = Mp(cell.extended.mu_hartree)
            dmu, dp, df, miss, _ = qe_reference.correction(
                mpmath.mpf(z), mpmath.mpf(radius), mu, mpmath.mpf(temperature), shoot)
            self.assertLess(abs(miss), 1e-10 * z)
            for got, expected in [(cell.extended.delta_mu_hartree, dmu),
                                  (cell.extended.delta_pressure_hartree_bohr3, dp),
                                  (cell.extended.delta_free_energy_hartree, df)]:
                self.assertLess(abs(Mp(got) / expected - 1), 1e-10, (z, radius))


class Faces(unittest.TestCase):
    ARGS = [("13", "--density", "2.7", "--mass", "26.9815385", "--temperature", "10"),
            ("79", "--radius", "0.8", "--temperature", "100"),
            ("26", "--density", "7.874", "--mass", "55.845")]

    def test_the_module_gives_the_commands_numbers_to_the_last_digit(self):
        for args in self.ARGS:
            expected = cell_json(*args, "--corrections")
            options = dict(zip(args[1::2], args[2::2]))
            cell = tfion.cell(args[0], density=options.get("--density"),
                              mass=options.get("--mass"), radius=options.get("--radius"),
                              temperature=options.get("--temperature", 0),
                              corrections=True)
            # The JSON's 17 digits are the long double's, rounded once.
            for key in SHIFTS:
                self.assertEqual(rounded(exact(getattr(cell.extended, key)), 17),
                                 decimal.Decimal(expected[key]), key)
            for key in TOTALS:
                self.assertEqual(rounded(exact(cell.extended.corrected[key]), 17),
                                 decimal.Decimal(expected["corrected"][key]), key)
            self.assertEqual(expected["warning"], cell.warning)

    def test_the_corrected_totals_are_the_plain_values_and_the_shifts(self):
        cell = tfion.cell(13, density=2.7, mass=26.9815385, temperature=10, corrections=True)
        for shift, total in zip(SHIFTS, TOTALS):
            plain = getattr(cell.extended, total)
            # The GPa total is the atomic one converted, one rounding from the sum.
            self.assertLessEqual(abs(cell.extended.corrected[total] -
                                     (plain + getattr(cell.extended, shift))),
                                 2e-19 * abs(cell.extended.corrected[total]), total)
            self.assertLessEqual(cell.error["corrected_" + total],
                                 cell.error[total] + cell.error[shift] * 1.000001)
        # Aluminium at 10 eV: Delta P is half of P, which the warning says.
        self.assertIn("not small", cell.warning)
        self.assertEqual(list(cell.as_dict())[-8:], SHIFTS[2:] + ["corrected", "warning",
                                                                 "error", "shots"])

    def test_a_cell_without_the_correction_has_none(self):
        cell = tfion.cell(13, density=2.7, mass=26.9815385)
        self.assertIsNone(cell.delta_mu_hartree)
        self.assertIsNone(cell.corrected)
        self.assertIsNone(cell.warning)
        self.assertNotIn("corrected", cell.as_dict())
        self.assertNotIn("delta_mu_hartree", cell.error)

    def test_a_corrected_cell_pickles_with_every_bit(self):
        cell = tfion.cell(79, radius=0.8, temperature=100, corrections=True)
        again = pickle.loads(pickle.dumps(cell))
        self.assertEqual(again.extended.as_dict(), cell.extended.as_dict())
        self.assertEqual(again.error, cell.error)

    def test_many_corrected_states_are_each_state_on_its_own(self):
        temperatures = [0, 1, 100]
        many = tfion.cell_many(13, density=[[2.7], [27]], mass=26.9815385,
                               temperature=temperatures, corrections=True, jobs=2)
        self.assertEqual(many["delta_mu_hartree"].shape, (2, 3))
        for i, density in enumerate([2.7, 27]):
            for j, temperature in enumerate(temperatures):
                cell = tfion.cell(13, density=density, mass=26.9815385,
                                  temperature=temperature, corrections=True)
                for key in SHIFTS:
                    self.assertEqual(many[key][i, j], getattr(cell, key))
                    self.assertEqual(many["error"][key][i, j], cell.error[key])
                for key in TOTALS:
                    self.assertEqual(many["corrected_" + key][i, j], cell.corrected[key])
                self.assertEqual(many["warning"][i, j], cell.warning or "")
        plain = tfion.cell_many(13, density=2.7, mass=26.9815385)
        self.assertNotIn("warning", plain)
        self.assertNotIn("delta_mu_hartree", plain)


if __name__ == "__main__":
    unittest.main()
