"""tfion.cell, tfion.cell_many and tfion.more_fit: the numbers of `tfion cell`
to the last digit and its long doubles to the bit, relations of the model
computed here at 40 digits with mpmath, the command's reasons for bad input,
and many states with the bits of one state at a time."""
import decimal
import json
import re
import unittest
from fractions import Fraction

import mpmath
import numpy

import tfion
from support import cell_json, exact, rounded, run, x87_bytes

mpmath.mp.dps = 40

# (Z, the options as typed): warm solid aluminium, a cold cell given by its
# radius with and without a mass, hot thin hydrogen (mu < 0), cold iron, a Z
# that is not whole in a dilute cell, and dense warm gold.
STATES = [("13", dict(density="2.7", mass="26.9815385", temperature="10")),
          ("79", dict(radius="3")),
          ("79", dict(radius="3", mass="196.96657", temperature="1")),
          ("1", dict(density="0.1", mass="1.008", temperature="10")),
          ("26", dict(density="7.874", mass="55.845")),
          ("3.5", dict(density="1e-3", mass="7", temperature="0.5")),
          ("79", dict(density="1000", mass="196.96657", temperature="10"))]

JSON_KEYS = ["Z", "A", "density_g_cm3", "temperature_eV", "radius_bohr", "x0", "mu_hartree",
             "zstar", "zstar_more_fit", "pressure_hartree_bohr3", "pressure_GPa",
             "energy_hartree", "free_energy_hartree", "entropy_kB", "electrons",
             "relative_error"]
# Every quantity of a Cell, the JSON's keys among them in their order.
FIELDS = ["Z", "A", "density_g_cm3", "temperature_eV", "temperature_hartree", "radius_bohr",
          "b", "x0", "mu_hartree", "zstar", "zstar_more_fit", "pressure_hartree_bohr3",
          "pressure_GPa", "kinetic_energy_hartree", "potential_energy_hartree",
          "energy_hartree", "free_energy_hartree", "entropy_kB", "electrons",
          "relative_error"]
ERRORS = ["mu_hartree", "zstar", "pressure_hartree_bohr3", "pressure_GPa", "energy_hartree",
          "free_energy_hartree", "entropy_kB", "electrons"]

# The interface's units (CODATA 2018) and the model's constants.
HARTREE_EV = mpmath.mpf("27.211386245988")
BOHR_CM = mpmath.mpf("0.529177210903e-8")
AVOGADRO = mpmath.mpf("6.02214076e23")
EV_JOULE = mpmath.mpf("1.602176634e-19")
GPA_PER_HARTREE_BOHR3 = HARTREE_EV * EV_JOULE / (BOHR_CM / 100) ** 3 / 10**9
PI = mpmath.pi


def command_args(z, options):
    return [f"--{name}={text}" for name, text in options.items()] + ["--", z]


def mp(value):
    """A long double (or float) exactly, as an mpmath number."""
    if isinstance(value, mpmath.mpf):
        return value
    value = Fraction(exact(value)) if isinstance(value, numpy.longdouble) else Fraction(value)
    return mpmath.mpf(value.numerator) / value.denominator


def fermi_dirac(j, eta):
    """F_j(eta), the integral of t^j / (1 + e^(t - eta)) over t > 0, from the polylogarithm."""
    return mpmath.re(-mpmath.gamma(j + 1) * mpmath.polylog(j + 1, -mpmath.exp(eta)))


def published_more_fit(z, density, mass, temperature):
    """More's fit of Z* (QEOS, 1988) from decimal texts, term by term."""
    z, density, mass, t = (mpmath.mpf(str(v)) for v in (z, density, mass, temperature))
    a1, a2, a3, a4 = (mpmath.mpf(v) for v in ("0.003323", "0.971832", "9.26148e-5", "3.10165"))
    b0, b1, b2 = (mpmath.mpf(v) for v in ("-1.7630", "1.43175", "0.31546"))
    c1, c2 = mpmath.mpf("-0.366667"), mpmath.mpf("0.983333")
    alpha, beta = mpmath.mpf("14.3139"), mpmath.mpf("0.6624")
    r = density / (mass * z)
    t0 = t / z ** (mpmath.mpf(4) / 3)
    tf = t0 / (1 + t0)
    a = a1 * t0**a2 + a3 * t0**a4
    b = -mpmath.exp(b0 + b1 * tf + b2 * tf**7)
    c = c1 * tf + c2
    q = (r**c + (a * r**b) ** c) ** (1 / c)
    x = alpha * q**beta
    return z * x / (1 + x + mpmath.sqrt(1 + 2 * x))


class CellMatchesTheCommand(unittest.TestCase):
    def test_values_equal_the_json_to_the_last_digit_and_the_long_doubles_to_the_bit(self):
        # 21 significant digits tell any two x87 extended values apart.
        for z, options in STATES:
            with self.subTest(Z=z, **options):
                cell = tfion.cell(float(z), **{k: float(v) for k, v in options.items()})
                typed = {"Z", "A", "temperature_eV",
                         "radius_bohr" if "radius" in options else "density_g_cm3"}
                for digits in [17, 21]:
                    expected = cell_json(*command_args(z, options), digits=digits)
                    for key in JSON_KEYS:
                        ext, text = getattr(cell.extended, key), expected[key]
                        if text is None:
                            self.assertIsNone(getattr(cell, key), key)
                            self.assertIsNone(ext, key)
                        elif key in typed:  # echoed as typed: the value nearest the text
                            self.assertEqual(exact(ext), exact(numpy.longdouble(text)), key)
                        else:
                            places = 3 if key == "relative_error" else digits
                            self.assertEqual(rounded(exact(ext), places), decimal.Decimal(text),
                                             (digits, key))
                for key in FIELDS:
                    ext = getattr(cell.extended, key)
                    if ext is not None:  # the float is the long double rounded once
                        self.assertEqual(Fraction(getattr(cell, key)), Fraction(float(ext)), key)
                        self.assertIsInstance(ext, numpy.longdouble)
                # None where the JSON has null, so json.dumps gives JSON.
                values = cell.as_dict()
                json.dumps(values, allow_nan=False)
                for key in JSON_KEYS:
                    self.assertEqual(values[key] is None, expected[key] is None, key)

    def test_numbers_are_read_as_the_command_reads_them(self):
        # 2.7 is not a double: the cell of the float 2.7 is that of the text.
        by_text = tfion.cell("13", density="2.7", mass="26.9815385", temperature="10")
        for z, density, mass, t in [(13, 2.7, 26.9815385, 10),
                                    (numpy.int32(13), numpy.float64(2.7), "26.9815385", 10.0)]:
            cell = tfion.cell(z, density=density, mass=mass, temperature=t)
            for key in FIELDS:
                self.assertEqual(x87_bytes(getattr(cell.extended, key)),
                                 x87_bytes(getattr(by_text.extended, key)), key)
        density = by_text.extended.density_g_cm3
        self.assertNotEqual(exact(density), Fraction(2.7))
        # A long double is taken exactly: one unit in its last place apart.
        above = numpy.nextafter(density, numpy.longdouble(3))
        cell = tfion.cell(13, density=above, mass=26.9815385, temperature=10)
        self.assertEqual(x87_bytes(cell.extended.density_g_cm3), x87_bytes(above))


class CellPhysics(unittest.TestCase):
    cells = [(z, options, tfion.cell(z, **options)) for z, options in STATES]

    def assertRelative(self, value, expected, tolerance, what=""):
        self.assertLessEqual(abs(mp(value) - expected), tolerance * abs(expected), what)

    def test_units_and_the_size_of_the_cell(self):
        # (4 pi / 3) R^3 = A / (rho N_A), b = (1/2)(3 pi / 4)^(2/3) Z^(-1/3),
        # CODATA's hartree and bohr: all in extended precision.
        for z, options, cell in self.cells:
            with self.subTest(Z=z, **options):
                e = cell.extended
                volume = 4 * PI / 3 * (mp(e.radius_bohr) * BOHR_CM) ** 3
                if "density" in options:
                    self.assertRelative(volume, mp(e.A) / (mp(e.density_g_cm3) * AVOGADRO), 1e-18)
                elif "mass" in options:
                    self.assertRelative(e.density_g_cm3, mp(e.A) / (AVOGADRO * volume), 1e-18)
                b = (3 * PI / 4) ** (mpmath.mpf(2) / 3) / 2 / mpmath.cbrt(mp(e.Z))
                self.assertRelative(e.b, b, 1e-18)
                self.assertRelative(e.x0, mp(e.radius_bohr) / b, 1e-18)
                if e.temperature_eV > 0:
                    self.assertRelative(e.temperature_hartree, mp(e.temperature_eV) / HARTREE_EV,
                                        1e-18)
                self.assertRelative(e.pressure_GPa, mp(e.pressure_hartree_bohr3) *
                                    GPA_PER_HARTREE_BOHR3, 1e-18)

    def test_the_edge_gives_zstar_and_the_pressure_from_mu(self):
        # At the edge V = 0, so eta = mu / T: n(R) = (sqrt 2 / pi^2) T^(3/2)
        # F_1/2(mu / T) and P = (2 sqrt 2 / (3 pi^2)) T^(5/2) F_3/2(mu / T); at
        # T = 0, n(R) = (2 mu)^(3/2) / (3 pi^2) and P = 2^(5/2) mu^(5/2) / (15 pi^2).
        for z, options, cell in self.cells:
            with self.subTest(Z=z, **options):
                e = cell.extended
                mu, t = mp(e.mu_hartree), mp(e.temperature_hartree)
                volume = 4 * PI / 3 * mp(e.radius_bohr) ** 3
                if t == 0:
                    density = (2 * mu) ** 1.5 / (3 * PI**2)
                    pressure = 2**2.5 * mu**2.5 / (15 * PI**2)
                else:
                    density = mpmath.sqrt(2) / PI**2 * t**1.5 * fermi_dirac(0.5, mu / t)
                    pressure = 2 * mpmath.sqrt(2) / (3 * PI**2) * t**2.5 * fermi_dirac(1.5, mu / t)
                # At T > 0 both come from the Fermi-Dirac integrals at mu / T,
                # which hold 1e-18; at T = 0 the state holds 1e-15.
                tolerance = 1e-15 if t == 0 else 1e-17
                self.assertRelative(e.zstar, volume * density, tolerance, "Z*")
                self.assertRelative(e.pressure_hartree_bohr3, pressure, tolerance, "P")

    def test_electrons_and_the_virial_theorem(self):
        # The cell is neutral, and 2 E_kin + E_pot = 3 P V (the state's
        # accuracy is 1e-12 or better).
        for z, options, cell in self.cells:
            with self.subTest(Z=z, **options):
                self.assertLessEqual(abs(cell.electrons - cell.Z), cell.error["electrons"] + 1e-15)
                self.assertLess(cell.error["electrons"], 1e-12 * cell.Z)
                e = cell.extended
                virial = 2 * mp(e.kinetic_energy_hartree) + mp(e.potential_energy_hartree)
                pv = 4 * PI * mp(e.radius_bohr) ** 3 * mp(e.pressure_hartree_bohr3)
                self.assertLessEqual(abs(virial - pv), 1e-13 * abs(mp(e.potential_energy_hartree)))
                for key in ERRORS:
                    self.assertGreaterEqual(cell.error[key], 0, key)
                self.assertLess(cell.relative_error, 1e-10)

    def test_more_fit_is_the_published_formula_over_arrays(self):
        z = numpy.array([1, 13, 79])[:, None, None]
        mass = numpy.array([1.008, 26.9815385, 196.96657])[:, None, None]
        density = numpy.array([1e-4, 2.7, 1e4])[None, :, None]
        temperature = numpy.array([0, 1, 1e3, 1e5])
        fits = tfion.more_fit(z, density, mass, temperature, extended=True)
        self.assertEqual(fits.shape, (3, 3, 4))
        self.assertEqual(fits.dtype, numpy.longdouble)
        for i, j, k in numpy.ndindex(fits.shape):
            # A float is read as the shortest decimal that prints it, as repr gives it.
            expected = published_more_fit(z[i, 0, 0], *(repr(float(v)) for v in (
                density[0, j, 0], mass[i, 0, 0], temperature[k])))
            self.assertRelative(fits[i, j, k], expected, 1e-16, (i, j, k))
        doubles = tfion.more_fit(z, density, mass, temperature)
        self.assertEqual(doubles.tolist(), fits.astype(float).tolist())
        # The cell's fit column is the same function.
        for z, options, cell in self.cells:
            if cell.A is not None:
                fit = tfion.more_fit(z, cell.extended.density_g_cm3, options["mass"],
                                     options.get("temperature", 0), extended=True)
                self.assertEqual(x87_bytes(fit), x87_bytes(cell.extended.zstar_more_fit))
        one = tfion.more_fit(13, 2.7, 26.9815385, 10)
        self.assertIsInstance(one, float)
        self.assertEqual(one, tfion.cell(13, density=2.7, mass=26.9815385,
                                         temperature=10).zstar_more_fit)


# (Z, the options as typed): each refused by `tfion cell` with exit status 2.
BAD = [("0", dict(radius="1")), ("-1", dict(radius="1")), ("x", dict(radius="1")),
       ("nan", dict(radius="1")), ("13", dict(density="0", mass="27")),
       ("13", dict(density="-2.7", mass="27")), ("13", dict(density="inf", mass="27")),
       ("13", dict(density="1e-5000", mass="27")), ("13", dict(density="2.7", mass="0")),
       ("13", dict(density="2.7", mass="2 7")), ("13", dict(radius="-1e-3")),
       ("13", dict(radius="1", mass="-1")), ("13", dict(radius="1", mass="0")),
       ("13", dict(radius="1", temperature="-1")),
       ("13", dict(radius="1", temperature="nan")), ("13", dict(radius="1", temperature="")),
       ("13", dict(density="2.7", mass="27", radius="1")), ("13", dict(mass="27")),
       ("13", dict(density="2.7")), ("13", dict(density="y", radius="1")),
       ("x", dict(density="0", mass="27"))]


class BadInput(unittest.TestCase):
    def test_value_error_carries_the_commands_reason(self):
        # The command's options are tfion.cell's keywords: its reasons about
        # them name the keywords ("--density RHO" is "density").
        for z, options in BAD:
            with self.subTest(Z=z, **options):
                status, out, err = run("cell", *command_args(z, options), check=False)
                self.assertEqual((status, out), (2, ""))
                # The command's line ends with its hint to the help, which
                # the module's reason has no use for.
                hint = " (see tfion cell --help)"
                self.assertTrue(err.strip().endswith(hint), err)
                line = err.strip()[:-len(hint)]
                expected = re.sub(r"--(\w+)(?: [A-Z]+)?", r"\1", line)
                with self.assertRaises(ValueError) as caught:
                    tfion.cell(z, **options)
                self.assertEqual("tfion cell: " + str(caught.exception), expected)

    def test_an_unreachable_state_raises_the_modules_own_error(self):
        # In the range the method covers (x0 = 1.13), but E ~ Z^2 / b = 1e7000
        # hartree is beyond extended numbers.
        status, _, err = run("cell", "1e3000", "--radius", "1e-1000", check=False)
        self.assertEqual(status, 1)
        with self.assertRaises(tfion.NoSolutionError) as caught:
            tfion.cell("1e3000", radius="1e-1000")
        self.assertEqual("tfion cell: no solution: " + str(caught.exception), err.strip())
        self.assertEqual(caught.exception.status, "overflow")

    def test_what_is_not_a_real_number_is_a_type_error(self):
        for z, radius in [(None, 1), (13, [1]), (13, 1j), (numpy.complex128(13), 1)]:
            with self.subTest(Z=z, radius=radius):
                with self.assertRaises(TypeError):
                    tfion.cell(z, radius=radius)

    def test_a_temperature_of_none_is_refused_not_taken_for_0(self):
        calls = [lambda: tfion.cell(13, radius=3, temperature=None),
                 lambda: tfion.cell_many([13], radius=3, temperature=None),
                 lambda: tfion.more_fit(13, 2.7, 27, temperature=None)]
        for call in calls:
            with self.assertRaisesRegex(TypeError, "^temperature must be a real number"):
                call()

    def test_a_zero_dimensional_array_is_taken_as_its_number(self):
        plain = tfion.cell(13, radius=3, temperature=1)
        for z in [numpy.array(13), numpy.array(numpy.longdouble(13)), numpy.array("13")]:
            with self.subTest(Z=repr(z)):
                state = tfion.cell(z, radius=numpy.array(3), temperature=numpy.array(1.0))
                self.assertEqual(x87_bytes(state.extended.mu_hartree),
                                 x87_bytes(plain.extended.mu_hartree))

    def test_more_fit_names_the_first_bad_entry(self):
        with self.assertRaisesRegex(ValueError, r"^the density must be greater than 0$"):
            tfion.more_fit(13, -1, 27)
        with self.assertRaisesRegex(ValueError,
                                    r"^at \[1, 0\]: the molar mass is not a number: 'x'$"):
            tfion.more_fit(13, [[1], [2]], numpy.array([["27"], ["x"]], dtype=object))


class CellMany(unittest.TestCase):
    def test_each_state_has_the_bits_of_cell_on_any_number_of_threads(self):
        for z, sizes in [(13, dict(density=numpy.array([[1e-3], [2.7], [1e3]]), mass=26.9815385)),
                         (numpy.array([[[79]], [[1]]]), dict(radius=[[1], [3.5]]))]:
            temperature = numpy.array([0, 1, 100])
            alone = tfion.cell_many(z, **sizes, temperature=temperature, jobs=1, extended=True)
            doubles = tfion.cell_many(z, **sizes, temperature=temperature)
            inputs = dict(Z=z, **sizes, temperature=temperature)
            arrays = dict(zip(inputs, numpy.broadcast_arrays(*map(numpy.asarray,
                                                                  inputs.values()))))
            for index in numpy.ndindex(arrays["Z"].shape):
                one = tfion.cell(**{key: array[index] for key, array in arrays.items()})
                for key in FIELDS:
                    ext, value = getattr(one.extended, key), alone[key][index]
                    if ext is None:
                        self.assertTrue(numpy.isnan(value) and numpy.isnan(doubles[key][index]))
                    else:
                        self.assertEqual(x87_bytes(value), x87_bytes(ext), (index, key))
                        self.assertEqual(doubles[key][index], getattr(one, key), (index, key))
                for key in ERRORS:
                    self.assertEqual(alone["error"][key][index], one.error[key], (index, key))
                self.assertEqual(alone["shots"][index], one.shots)
            self.assertTrue((alone["status"] == "ok").all() and (alone["reason"] == "").all())
            for jobs in [3, 64]:
                many = tfion.cell_many(z, **sizes, temperature=temperature, jobs=jobs,
                                       extended=True)
                for key in FIELDS:
                    self.assertEqual(many[key].tobytes(), alone[key].tobytes(), (jobs, key))

    def test_a_bad_entry_gets_nan_and_its_reason_and_stops_nothing(self):
        z = ["13", "x", "13", "1e3000", "13"]  # the fourth beyond extended numbers
        density = numpy.array(["2.7", "2.7", "-1", "1e3002", None], dtype=object)
        many = tfion.cell_many(z, density=density, mass=27, temperature=1, jobs=2)
        self.assertEqual(list(many["status"]),
                         ["ok", "bad input", "bad input", "overflow", "bad input"])
        self.assertEqual(many["zstar"][0], tfion.cell(13, density=2.7, mass=27,
                                                      temperature=1).zstar)
        for k in range(1, 5):
            with self.assertRaises((ValueError, tfion.NoSolutionError)) as caught:
                tfion.cell(z[k], density=str(density[k]), mass=27, temperature=1)
            self.assertEqual(many["reason"][k], str(caught.exception))
        for key in FIELDS:
            self.assertTrue(numpy.isnan(many[key][1:]).all(), key)
        for key in ERRORS:
            self.assertTrue(numpy.isnan(many["error"][key][1:]).all(), key)
        self.assertEqual(list(many["shots"][1:]), [0] * 4)
        # What is no number is refused as its text, as solve_many refuses it.
        self.assertEqual(str(tfion.cell_many([None], radius=1)["reason"][0]),
                         "Z is not a number: 'None'")

    def test_refusals_of_the_whole_call(self):
        for kwargs, reason in [(dict(density=[2.7]), "density needs mass"),
                               (dict(mass=27), "missing the cell's size"),
                               (dict(density=1, mass=1, radius=1), "give the cell's size once"),
                               (dict(radius=[1, 2, 3], temperature=[1, 2]), "broadcast"),
                               (dict(radius=1, jobs=0), "jobs must be 1 or more")]:
            with self.subTest(**kwargs):
                with self.assertRaisesRegex(ValueError, reason):
                    tfion.cell_many(13, **kwargs)
        empty = tfion.cell_many([], radius=1)
        self.assertEqual((empty["zstar"].shape, empty["status"].shape), ((0,), (0,)))


if __name__ == "__main__":
    unittest.main()
