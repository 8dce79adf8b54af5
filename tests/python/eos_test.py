"""tfion.eos and tfion.eos_many: the keys of `tfion eos --format json` in
their order, parts that add up to the totals, the cold material at the
reference values given with P = 0 and rho dP/drho = B0, the hot ideal plasma
of an element and of a compound (computed here from the CODATA constants),
the library's reasons for bad input, pickles and copies bit for bit, and
many states with the values of one state at a time."""
import copy
import pickle
import unittest

import numpy

import tfion

# The JSON keys, in order, as the command's output has them.
KEYS = ["material", "Z", "A", "density_g_cm3", "temperature_eV", "temperature_K",
        "pressure_GPa", "energy_MJ_kg", "free_energy_MJ_kg", "entropy_MJ_kg_K",
        "pressure_parts_GPa", "energy_parts_MJ_kg", "free_energy_parts_MJ_kg",
        "entropy_parts_MJ_kg_K", "cv_MJ_kg_K", "dp_dt_GPa_K", "dp_drho_GPa_cm3_g",
        "sound_speed_km_s", "gruneisen", "zstar", "phase", "relative_error"]
PARTS = {"pressure_parts_GPa": "pressure_GPa", "energy_parts_MJ_kg": "energy_MJ_kg",
         "free_energy_parts_MJ_kg": "free_energy_MJ_kg",
         "entropy_parts_MJ_kg_K": "entropy_MJ_kg_K"}

AVOGADRO = 6.02214076e23
ELECTRON_VOLT = 1.602176634e-19  # J
BOLTZMANN = 1.380649e-23  # J/K

# Solid and hot aluminium, warm polystyrene, water without the bonding correction.
STATES = [("Al", 2.7, 0.01, True), ("Al", 10.0, 100.0, True), ("CH", 1.05, 2.0, True),
          ("H2O", 1.0, 5.0, False)]


class Eos(unittest.TestCase):
    def test_has_the_commands_keys_in_order_and_parts_that_add_up(self):
        for material, density, temperature, bonding in STATES:
            with self.subTest(material=material, temperature=temperature):
                state = tfion.eos(material, density=density, temperature=temperature,
                                  bonding=bonding)
                values = state.as_dict()
                self.assertEqual(list(values), KEYS)
                for key in KEYS:
                    self.assertEqual(getattr(state, key), values[key])
                self.assertEqual(values["material"], material)
                self.assertEqual(values["density_g_cm3"], density)
                self.assertAlmostEqual(values["temperature_K"] / temperature,
                                       ELECTRON_VOLT / BOLTZMANN, places=6)
                for parts, total in PARTS.items():
                    self.assertEqual(list(values[parts]), ["electron", "ion", "bonding"])
                    self.assertAlmostEqual(sum(values[parts].values()) / values[total], 1.0,
                                           places=12)
                self.assertEqual(values["entropy_parts_MJ_kg_K"]["bonding"], 0.0)
                if not bonding:
                    self.assertEqual(values["pressure_parts_GPa"]["bonding"], 0.0)
                self.assertIn(values["phase"], ("solid", "fluid"))
                self.assertLess(values["relative_error"], 1e-12)

    def test_cold_material_at_the_reference_values_given_has_no_pressure_and_that_modulus(self):
        for material, rho0, b0 in [("Al", 2.5, 60.0), ("CH", "1.1", "5"), ("Cu", 9, 150)]:
            with self.subTest(material=material):
                state = tfion.eos(material, density=rho0, temperature=0, reference_density=rho0,
                                  bulk_modulus=b0)
                self.assertLess(abs(state.pressure_GPa), 1e-12 * float(b0))
                self.assertAlmostEqual(state.density_g_cm3 * state.dp_drho_GPa_cm3_g / float(b0),
                                       1.0, places=12)
                self.assertEqual(state.energy_MJ_kg, 0.0)
                self.assertIsNone(state.gruneisen)  # the limit at T = 0 is not given

    def test_hot_element_and_compound_are_the_fully_ionised_ideal_plasma(self):
        # (material, Z and A per atom): P -> (1 + Z) n T with n = rho N_A / A, the
        # ions' approach (T_m / T)^(1/3) slow enough to leave 0.5% at 1e6 eV.
        for material, z, mass in [("H", 1.0, 1.008), ("CH", 3.5, (12.011 + 1.008) / 2)]:
            with self.subTest(material=material):
                rho, t = 0.1, 1e6
                state = tfion.eos(material, density=rho, temperature=t, bonding=False)
                ideal = (1 + z) * rho * AVOGADRO / mass * t * ELECTRON_VOLT * 1e-3  # GPa
                self.assertAlmostEqual(state.pressure_GPa / ideal, 1.0, delta=1e-2)
                self.assertAlmostEqual(state.zstar / z, 1.0, delta=1e-3)
                self.assertAlmostEqual(state.gruneisen, 2 / 3, delta=1e-2)

    def test_refuses_bad_input_with_the_librarys_reason(self):
        cases = [(dict(material="Al", density=0, temperature=1), ValueError,
                  "the density must be greater than 0"),
                 (dict(material="Al", density="x", temperature=1), ValueError,
                  "the density is not a number: 'x'"),
                 (dict(material="Al", density=1, temperature=-1), ValueError,
                  "the temperature must not be below 0"),
                 (dict(material="Al", density=1, temperature=float("nan")), ValueError,
                  "the temperature must be a finite number"),
                 (dict(material="Al", density=1, temperature=1, bulk_modulus=-5), ValueError,
                  "the bulk modulus must be greater than 0"),
                 (dict(material="C2H5", density=1, temperature=1), ValueError,
                  "the bonding correction needs the reference density and the bulk modulus of "
                  "'C2H5', which has none built in: give them, or leave the correction out")]
        for arguments, error, reason in cases:
            with self.subTest(**{k: str(v) for k, v in arguments.items()}):
                with self.assertRaises(error) as raised:
                    tfion.eos(**arguments)
                self.assertEqual(str(raised.exception), reason)
        with self.assertRaises(ValueError):
            tfion.eos("Xx", density=1, temperature=1)
        with self.assertRaises(TypeError):
            tfion.eos(13, density=1, temperature=1)

    def test_pickles_and_copies_bit_for_bit(self):
        state = tfion.eos("CH", density=1.05, temperature=2.0)
        for again in [pickle.loads(pickle.dumps(state, protocol)) for protocol in (0, 2, 5)] + [
                copy.copy(state), copy.deepcopy(state)]:
            self.assertEqual(again.as_dict(), state.as_dict())
            self.assertEqual(repr(again), repr(state))
        with self.assertRaises(ValueError):
            tfion.Eos.__new__(tfion.Eos).__setstate__((1, b"\0"))


class EosMany(unittest.TestCase):
    def test_each_state_is_tfion_eos_and_a_bad_one_stops_nothing(self):
        density = numpy.array([[0.5, 2.7, -1.0]])
        temperature = numpy.array([[0.0], [3.0]])
        for jobs in (1, 3):
            with self.subTest(jobs=jobs):
                many = tfion.eos_many("Al", density, temperature, jobs=jobs)
                self.assertEqual(set(many), set(KEYS) | {"status", "reason"})
                self.assertEqual(many["pressure_GPa"].shape, (2, 3))
                self.assertEqual(many["material"], "Al")
                for i in range(2):
                    for j in range(3):
                        if density[0, j] < 0:
                            self.assertEqual(many["status"][i, j], "bad input")
                            self.assertEqual(many["reason"][i, j],
                                             "the density must be greater than 0")
                            self.assertTrue(numpy.isnan(many["pressure_GPa"][i, j]))
                            self.assertEqual(many["phase"][i, j], "")
                            continue
                        one = tfion.eos("Al", density[0, j], temperature[i, 0]).as_dict()
                        self.assertEqual(many["status"][i, j], "ok")
                        self.assertEqual(many["phase"][i, j], one["phase"])
                        for key in KEYS:
                            if key in PARTS:
                                for part, value in one[key].items():
                                    self.assertEqual(many[key][part][i, j], value)
                            elif key not in ("material", "phase"):
                                got = many[key][i, j]
                                self.assertTrue(got == one[key] or (
                                    one[key] is None and numpy.isnan(got)), key)

    def test_takes_the_material_options_and_refuses_bad_arguments(self):
        many = tfion.eos_many("C2H5", [1.0, 2.0], 1.0, reference_density=1.0, bulk_modulus=5.0)
        self.assertEqual(list(many["status"]), ["ok", "ok"])
        self.assertEqual(many["pressure_GPa"][0],
                         tfion.eos("C2H5", 1.0, 1.0, reference_density=1.0,
                                   bulk_modulus=5.0).pressure_GPa)
        bare = tfion.eos_many("Al", [1.0], [1.0], bonding=False)
        self.assertEqual(bare["pressure_parts_GPa"]["bonding"][0], 0.0)
        with self.assertRaises(ValueError):
            tfion.eos_many("Al", [1.0, 2.0], [1.0, 2.0, 3.0])
        with self.assertRaises(ValueError):
            tfion.eos_many("Al", [1.0], [1.0], jobs=0)
        with self.assertRaises(TypeError):
            tfion.eos_many(None, [1.0], [1.0])


if __name__ == "__main__":
    unittest.main()
