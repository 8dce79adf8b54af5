"""tfion.cell and tfion.cell_many with method="table", cell_many's quantities=
and more_fit's fast path: the table's values within its bounds of the
solver's, the virial theorem for its K and U, only the arrays named, the
fast loops against the general ones, and the refusals in their words."""
import unittest

import numpy

import tfion

# Warm solid aluminium, cold iron, hot dense gold, thin hydrogen, a cell by
# its radius: all inside the table.
STATES = [(13, dict(density=2.7, mass=26.9815385, temperature=10)),
          (26, dict(density=7.874, mass=55.845)),
          (79, dict(density=1000, mass=196.96657, temperature=300)),
          (1, dict(density=1e-3, mass=1.008, temperature=1)),
          (50, dict(radius=2.5, temperature=50))]

BOUNDED = ["mu_hartree", "zstar", "pressure_hartree_bohr3", "pressure_GPa", "energy_hartree",
           "free_energy_hartree", "entropy_kB"]


class TableCellTest(unittest.TestCase):
    def test_each_value_lies_within_the_bounds_of_the_solvers(self):
        for z, options in STATES:
            solved = tfion.cell(z, **options)
            table = tfion.cell(z, **options, method="table")
            for key in BOUNDED:
                room = table.error[key] + solved.error[key]
                self.assertLessEqual(abs(getattr(table, key) - getattr(solved, key)),
                                     room * (1 + 1e-9) + 1e-300, (z, options, key))
                self.assertLess(table.error[key], 1e-8 * max(abs(getattr(solved, key)), z ** 3))
            for key in ["Z", "A", "density_g_cm3", "radius_bohr", "x0", "zstar_more_fit"]:
                self.assertEqual(getattr(table, key), getattr(solved, key), key)
            self.assertIsNone(table.electrons)
            self.assertEqual(table.shots, 0)
            # The virial theorem of the cell: 2 K + U = 3 P V, K + U = E.
            three_pv = 4 * numpy.pi * solved.radius_bohr ** 3 * solved.pressure_hartree_bohr3
            scale = abs(solved.kinetic_energy_hartree) + abs(solved.potential_energy_hartree)
            self.assertAlmostEqual(2 * solved.kinetic_energy_hartree +
                                   solved.potential_energy_hartree, three_pv,
                                   delta=1e-9 * scale)
            for key in ["kinetic_energy_hartree", "potential_energy_hartree"]:
                self.assertAlmostEqual(getattr(table, key), getattr(solved, key),
                                       delta=1e-8 * scale, msg=key)

    def test_a_wrong_method_and_a_state_outside_the_table_are_refused(self):
        cases = [(dict(method="fast"), "method must be 'solve' or 'table', not 'fast'"),
                 (dict(radius=0.01, method="table"),
                  "R Z^(1/3) / 0.8853 lies below the table's 0.0727 (a denser cell)"),
                 (dict(radius=3, temperature=1e-6, method="table"),
                  "0.8853 T / Z^(4/3), T in hartree, lies below the table's 5.49e-8 (T above 0)")]
        for options, reason in cases:
            options.setdefault("radius", 3)
            with self.assertRaises(ValueError) as raised:
                tfion.cell(13, **options)
            self.assertEqual(str(raised.exception), reason)
        with self.assertRaises(ValueError) as raised:
            tfion.cell_many(13, radius=3, method="Table")
        self.assertEqual(str(raised.exception), "method must be 'solve' or 'table', not 'Table'")


class QuantitiesTest(unittest.TestCase):
    def test_only_the_arrays_named_come_back(self):
        density = numpy.array([0.1, 2.7, 100.0])
        for method in ["solve", "table"]:
            cases = [(["zstar"], {"zstar", "error"}, {"zstar"}),
                     (["Z", "zstar", "status"], {"Z", "zstar", "status", "error"}, {"zstar"}),
                     (["x0", "shots", "reason"], {"x0", "shots", "reason", "error"}, set()),
                     ([], {"error"}, set())]
            for names, keys, errors in cases:
                got = tfion.cell_many(13, density=density, mass=26.9815385, temperature=10,
                                      method=method, quantities=names)
                self.assertEqual(set(got), keys, (method, names))
                self.assertEqual(set(got["error"]), errors, (method, names))
            every = tfion.cell_many(13, density=density, mass=26.9815385, temperature=10,
                                    method=method)
            named = tfion.cell_many(13, density=density, mass=26.9815385, temperature=10,
                                    method=method, quantities=["zstar", "mu_hartree"])
            for key in ["zstar", "mu_hartree"]:
                if method == "solve":  # the same path either way: the same bits
                    numpy.testing.assert_array_equal(named[key], every[key])
                else:  # the table's loop reads the inputs as doubles: rounding, not error
                    numpy.testing.assert_array_less(abs(named[key] - every[key]),
                                                    1e-2 * every["error"][key])

    def test_a_name_that_is_none_is_refused(self):
        with self.assertRaises(ValueError) as raised:
            tfion.cell_many(13, radius=3, quantities=["zstar", "Zstar"])
        self.assertTrue(str(raised.exception).startswith(
            "unknown quantity 'Zstar'; the quantities are Z, A, density_g_cm3, "), raised.exception)
        self.assertTrue(str(raised.exception).endswith(", relative_error, shots, status, reason"))
        with self.assertRaises(TypeError):
            tfion.cell_many(13, radius=3, quantities="zstar")
        with self.assertRaises(TypeError):
            tfion.cell_many(13, radius=3, quantities=[1])


class FastPathTest(unittest.TestCase):
    def test_the_tables_loop_gives_what_each_cell_gives(self):
        rng = numpy.random.default_rng(7)
        z = rng.integers(1, 121, 200).astype(float)
        mass = z * rng.uniform(1, 3, 200)
        density = 10 ** rng.uniform(-6, 4, 200)
        temperature = numpy.where(rng.uniform(size=200) < 0.2, 0.0,
                                  10 ** rng.uniform(-3, 5, 200))
        density[0] = 1e9  # outside the table: NaN
        names = ["zstar", "mu_hartree", "pressure_hartree_bohr3", "energy_hartree",
                 "free_energy_hartree", "entropy_kB", "radius_bohr"]
        fast = tfion.cell_many(z, density=density, mass=mass, temperature=temperature,
                               method="table", quantities=names)
        # Texts take the general path, each state through the library's request.
        general = tfion.cell_many(z.astype(str).astype(object), density=density, mass=mass,
                                  temperature=temperature, method="table",
                                  quantities=names + ["status"])
        self.assertEqual(general["status"][0], "out of range")
        self.assertTrue(all(s == "ok" for s in general["status"][1:]))
        for key in names:
            self.assertTrue(numpy.isnan(fast[key][0]), key)
            a, b = fast[key][1:], general[key][1:]
            scale = numpy.maximum(abs(b), z[1:] ** (7 / 3) if key != "zstar" else abs(b))
            self.assertLessEqual(numpy.max(abs(a - b) / numpy.maximum(scale, 1e-300)), 1e-13, key)
            if key in fast["error"]:
                numpy.testing.assert_allclose(fast["error"][key][1:], general["error"][key][1:],
                                              rtol=1e-12, atol=0)
        one = tfion.cell(z[5], density=density[5], mass=mass[5], temperature=temperature[5],
                         method="table")
        self.assertAlmostEqual(fast["zstar"][5], one.zstar, delta=1e-14 * one.zstar)

    def test_more_fits_loop_gives_the_bits_of_the_text_path(self):
        z = numpy.array([1, 13, 79, 92.5])[:, None]
        density = numpy.array([1e-4, 2.7, 19.3, 1e4])
        mass = numpy.array([1.008, 26.9815385, 196.96657, 238.02891])[:, None]
        temperature = numpy.array([0.0, 1.0, 1e3, 1e5])[:, None, None]
        fast = tfion.more_fit(z, density, mass, temperature)
        texts = tfion.more_fit(z.astype(str).astype(object), density.astype(str).astype(object),
                               mass, temperature)
        self.assertEqual(fast.shape, (4, 4, 4))
        self.assertEqual(fast.tobytes(), texts.tobytes())
        self.assertEqual(float(tfion.more_fit(13, 2.7, 26.9815385, 10)),
                         float(tfion.more_fit("13", "2.7", "26.9815385", "10")))
        for bad in [numpy.array([2.7, -1.0]), numpy.array(["2.7", "-1"], dtype=object)]:
            with self.assertRaises(ValueError) as raised:
                tfion.more_fit(13, bad, 27)
            self.assertEqual(str(raised.exception),
                             "at [1]: the density must be greater than 0")


if __name__ == "__main__":
    unittest.main()
