"""tfion.hugoniot and tfion.critical_point: the Hugoniot's arrays under the
command's column names, each point's Rankine-Hugoniot relations against
states solved afresh by tfion.eos, the start from the options, the
library's reasons for bad input; the critical point's keys and its flat
isotherm, checked on tfion.eos states around it."""
import unittest

import numpy

import tfion

COLUMNS = ["density_g_cm3", "compression", "temperature_eV", "pressure_GPa", "energy_MJ_kg",
           "us_km_s", "up_km_s"]


class Hugoniot(unittest.TestCase):
    def test_points_satisfy_the_rankine_hugoniot_relations(self):
        h = tfion.hugoniot("Al", pressure_max=1000, points=12)
        self.assertEqual([k for k in h if k in COLUMNS], COLUMNS)
        for key in COLUMNS:
            self.assertEqual(h[key].dtype, numpy.float64)
            self.assertEqual(h[key].shape, (12,))
        rho00, p0, e0 = (h["initial_density_g_cm3"], h["initial_pressure_GPa"],
                         h["initial_energy_MJ_kg"])
        for i in range(12):
            rho, t, p = h["density_g_cm3"][i], h["temperature_eV"][i], h["pressure_GPa"][i]
            us, up = h["us_km_s"][i], h["up_km_s"][i]
            state = tfion.eos("Al", density=rho, temperature=t)
            self.assertAlmostEqual(state.pressure_GPa / p, 1.0, delta=1e-12)
            self.assertAlmostEqual((p - p0) / (rho00 * us * up), 1.0, delta=1e-12)
            kinetic = up * up / 2
            gap = state.energy_MJ_kg - e0 - kinetic - p0 * (1 / rho00 - 1 / rho)
            # Relative in shocks above 10 GPa; below, the model's rounding of E
            # is a large part of u_p^2 / 2.
            self.assertLess(abs(gap), 1e-9 * kinetic if p - p0 > 10 else 1e-10)
            self.assertAlmostEqual(h["compression"][i], rho / rho00, delta=1e-14)
        self.assertAlmostEqual(h["pressure_GPa"][-1], 1000, delta=1e-9)

    def test_the_start_follows_the_options(self):
        h = tfion.hugoniot("Al", initial_density="1.35", initial_temperature=0.1,
                           pressure_max=100, points=3)
        self.assertEqual(h["initial_density_g_cm3"], 1.35)
        self.assertEqual(h["initial_temperature_eV"], 0.1)
        self.assertEqual(h["initial_pressure_GPa"], 0.0)  # a porous start
        self.assertEqual(h["material"], "Al")

    def test_bad_input_gives_the_librarys_reasons(self):
        cases = [
            (dict(initial_density=-1), ValueError, "initial_density must be greater than 0"),
            (dict(initial_temperature=0), ValueError,
             "initial_temperature must be greater than 0"),
            (dict(points=0), ValueError, "points must be at least 1"),
            (dict(pressure_max=0.1), ValueError,
             "pressure_max (0.1 GPa) must be above the initial pressure ("),
            (dict(pressure_max="1e1000"), tfion.NoSolutionError, "the Hugoniot of Al reaches "),
        ]
        for options, error, reason in cases:
            with self.subTest(options=options):
                with self.assertRaises(error) as caught:
                    tfion.hugoniot("Al", **options)
                self.assertTrue(str(caught.exception).startswith(reason), str(caught.exception))
        with self.assertRaises(TypeError):
            tfion.hugoniot(13)


class CriticalPoint(unittest.TestCase):
    def test_the_isotherm_is_flat_there(self):
        c = tfion.critical_point("Al")
        self.assertEqual(list(c), ["material", "critical_density_g_cm3",
                                   "critical_temperature_eV", "critical_temperature_K",
                                   "critical_pressure_GPa"])
        rho, t = c["critical_density_g_cm3"], c["critical_temperature_eV"]
        self.assertAlmostEqual(c["critical_temperature_K"] / (t * 11604.51812), 1.0, delta=1e-9)
        state = tfion.eos("Al", density=rho, temperature=t)
        self.assertAlmostEqual(state.pressure_GPa / c["critical_pressure_GPa"], 1.0, delta=1e-9)
        self.assertLess(abs(state.dp_drho_GPa_cm3_g), 1e-6 * c["critical_pressure_GPa"] / rho)
        colder = tfion.eos("Al", density=rho, temperature=t * (1 - 1e-4))
        self.assertLess(colder.dp_drho_GPa_cm3_g, 0)

    def test_no_loop_without_the_bonding_correction(self):
        with self.assertRaises(tfion.NoSolutionError):
            tfion.critical_point("Al", bonding=False)


if __name__ == "__main__":
    unittest.main()
