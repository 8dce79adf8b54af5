"""tfion.solve and tfion.Ion: the numbers of `tfion solve` to the last digit
and the library's long doubles to the bit, Z and N read as the command reads
them, the command's reasons for bad input, and the documented surface."""
import decimal
import json
import unittest
from fractions import Fraction

import numpy

import tfion
from support import exact, rounded, run, solve_json, solve_text, x87_bytes

# Neutral atoms, ordinary ions, nearly bare and nearly neutral ones, and a
# Z and N that are not whole.
IONS = [("26", "26"), ("26", "20"), ("10", "9"), ("92", "50"), ("120", "1"),
        ("1", "0.999"), ("1", "0.001"), ("54", "53.999"), ("3.5", "2.25"), ("1", "1")]

JSON_KEYS = ["Z", "N", "q", "b", "x0", "r0", "minus_phi_prime_0", "Ef", "electrons",
             "mean_radius", "E"]
TEXT_LINES = {"Z": "Z", "N": "N", "q": "q", "b": "b", "x0": "x0", "r0": "r0",
              "minus_phi_prime_0": "-phi'(0)", "Ef": "Ef", "electrons": "electrons",
              "mean_radius": "<r>", "E": "E"}


class SolveMatchesTheCommand(unittest.TestCase):
    def test_values_equal_the_json_to_the_last_printed_digit(self):
        for z, n in IONS:
            with self.subTest(Z=z, N=n):
                ion = tfion.solve(float(z), float(n))
                expected = solve_json(z, n)
                for key in JSON_KEYS:
                    ext = getattr(ion.extended, key)
                    if expected[key] is None:  # the neutral atom's boundary
                        self.assertTrue(ion.neutral)
                        self.assertEqual(getattr(ion, key), float("inf"))
                        continue
                    self.assertEqual(rounded(exact(ext), 17), decimal.Decimal(expected[key]),
                                     key)
                    # The float is the extended value rounded once to double.
                    self.assertEqual(Fraction(getattr(ion, key)), Fraction(float(ext)), key)
                for key, text in expected["relative_error"].items():
                    if text is None:
                        continue
                    self.assertEqual(rounded(ion.relative_error[key], 3),
                                     decimal.Decimal(text), key)
                self.assertEqual(ion.shots, int(expected["shots"]))

    def test_long_doubles_are_the_librarys_bit_for_bit(self):
        # 21 significant digits tell any two x87 extended values apart, so
        # the printed text pins every bit.
        for z, n in IONS:
            with self.subTest(Z=z, N=n):
                ion = tfion.solve(z, n)
                lines = solve_text(z, n, digits=21)
                for key, line in TEXT_LINES.items():
                    value = exact(getattr(ion.extended, key))
                    if key in ("Z", "N"):
                        # The command echoes Z and N as typed; the module
                        # holds the extended value nearest to the text.
                        self.assertEqual(value, exact(numpy.longdouble(lines[line].split()[0])))
                        continue
                    if lines[line] == "infinite":
                        self.assertEqual(value, float("inf"))
                        continue
                    self.assertEqual(rounded(value, 21), decimal.Decimal(lines[line]), key)
                self.assertIsInstance(ion.extended.x0, numpy.longdouble)

    def test_a_float_is_read_as_the_decimal_it_prints_as(self):
        # 0.999 is not a double: solve(1, 0.999) must solve the ion of the
        # text "0.999", as the command does, not the one of the nearest double.
        by_text = tfion.solve("1", "0.999")
        for z, n in [(1, 0.999), (1.0, numpy.float64(0.999)), (numpy.int64(1), "0.999")]:
            with self.subTest(Z=z, N=n):
                self.assertEqual(x87_bytes(tfion.solve(z, n).extended.N),
                                 x87_bytes(by_text.extended.N))
                self.assertEqual(x87_bytes(tfion.solve(z, n).extended.x0),
                                 x87_bytes(by_text.extended.x0))
        # It is the extended value nearest to 0.999, which the double is not.
        n = by_text.extended.N
        self.assertNotEqual(exact(n), Fraction(0.999))
        gap = abs(exact(n) - Fraction("0.999"))
        for neighbour in [numpy.nextafter(n, numpy.longdouble(0)),
                          numpy.nextafter(n, numpy.longdouble(1))]:
            self.assertLess(gap, abs(exact(neighbour) - Fraction("0.999")))

    def test_a_long_double_is_taken_exactly(self):
        # N just above 0.999 by one unit in the last place of extended.
        n = numpy.nextafter(tfion.solve(1, 0.999).extended.N, numpy.longdouble(1))
        ion = tfion.solve(numpy.longdouble(1), n)
        self.assertEqual(x87_bytes(ion.extended.N), x87_bytes(n))
        self.assertEqual(x87_bytes(ion.extended.Z), x87_bytes(numpy.longdouble(1)))

    def test_keyword_arguments_and_version(self):
        self.assertEqual(x87_bytes(tfion.solve(N=20, Z=26).extended.E),
                         x87_bytes(tfion.solve(26, 20).extended.E))
        _, out, _ = run("--version")
        self.assertEqual(out.split()[1], tfion.__version__)


class BadInput(unittest.TestCase):
    def test_value_error_carries_the_commands_reason(self):
        for z, n in [("26", "30"), ("26", "x"), ("x", "1"), ("0", "0"), ("-1", "5"),
                     ("nan", "2"), ("26", "inf"), ("26", "-0"), ("", "1")]:
            with self.subTest(Z=z, N=n):
                status, _, err = run("solve", "--", z, n, check=False)
                self.assertEqual(status, 2)
                with self.assertRaises(ValueError) as caught:
                    tfion.solve(z, n)
                # The command's line ends with its hint to the help; the reason is the same.
                self.assertEqual("tfion solve: " + str(caught.exception) +
                                 " (see tfion solve --help)", err.strip())

    def test_numbers_refused_as_the_same_texts_are(self):
        for z, n, text in [(26, 30, "N must not exceed Z (the model has no bound negative ion)"),
                           (float("nan"), 1, "Z must be a finite number"),
                           (numpy.longdouble("inf"), 1, "Z must be a finite number"),
                           (26, -1.5, "N must be greater than 0")]:
            with self.subTest(Z=z, N=n):
                with self.assertRaisesRegex(ValueError, "^" + text.replace("(", r"\(")
                                            .replace(")", r"\)") + "$"):
                    tfion.solve(z, n)

    def test_an_ion_without_a_solution_raises_the_modules_own_error(self):
        status, _, err = run("solve", "1e4000", "1e4000", check=False)
        self.assertEqual(status, 1)
        with self.assertRaises(tfion.NoSolutionError) as caught:
            tfion.solve("1e4000", "1e4000")
        self.assertEqual("tfion solve: no solution: " + str(caught.exception), err.strip())
        self.assertTrue(issubclass(tfion.NoSolutionError, RuntimeError))
        # Z^(7/3) beyond the extended range: the status names the overflow.
        self.assertEqual(caught.exception.status, "overflow")

    def test_a_long_double_n_gives_q_from_the_exact_ratio(self):
        # N = 26 - 2^-50 is an extended value no short decimal holds: q must be
        # 2^-50 / 26 rounded once, where a 21-digit decimal of N moves it by 2e-5.
        n = numpy.longdouble(26) - numpy.ldexp(numpy.longdouble(1), -50)
        self.assertEqual(exact(n), 26 - Fraction(1, 2**50))
        ion = tfion.solve(26, n)
        truth = Fraction(1, 2**50 * 26)
        q = ion.extended.q
        self.assertLessEqual(abs(exact(q) - truth), exact(numpy.spacing(q)) / 2)
        self.assertEqual(x87_bytes(ion.extended.N), x87_bytes(n))

    def test_blanks_around_a_text_are_taken_as_the_command_takes_them(self):
        plain = tfion.solve("26", "20")
        _, by_command, _ = run("solve", "26", "20 ", "--format", "json")
        self.assertEqual(by_command, run("solve", "26", "20", "--format", "json")[1])
        for z, n in [("26", "20 "), (" 26", "20"), ("\t26 ", " 20\t")]:
            with self.subTest(Z=z, N=n):
                ion = tfion.solve(z, n)
                self.assertEqual(x87_bytes(ion.extended.x0), x87_bytes(plain.extended.x0))
        many = tfion.solve_many(numpy.array(["26", " 26"], dtype=object),
                                numpy.array(["20 ", "20"], dtype=object), extended=True)
        self.assertEqual(list(many["status"]), ["ok", "ok"])
        for i in range(2):
            self.assertEqual(x87_bytes(many["x0"][i]), x87_bytes(plain.extended.x0))

    def test_a_zero_dimensional_array_is_taken_as_its_number(self):
        plain = tfion.solve(26, 20)
        for z, n in [(numpy.array(26), 20), (numpy.array(26.0), numpy.array(20)),
                     (numpy.array(numpy.longdouble(26)), numpy.array("20"))]:
            with self.subTest(Z=repr(z), N=repr(n)):
                ion = tfion.solve(z, n)
                self.assertEqual(x87_bytes(ion.extended.x0), x87_bytes(plain.extended.x0))

    def test_what_is_not_a_real_number_is_a_type_error(self):
        for z in [None, [26], 26 + 1j, numpy.complex128(26)]:
            with self.subTest(Z=z):
                with self.assertRaises(TypeError):
                    tfion.solve(z, 1)


class TheIonObject(unittest.TestCase):
    def test_as_dict_holds_every_attribute(self):
        ion = tfion.solve(26, 20)
        values = ion.as_dict()
        self.assertEqual(list(values)[:len(JSON_KEYS)], JSON_KEYS)
        for key, value in values.items():
            self.assertEqual(value, getattr(ion, key), key)
        extended = ion.extended.as_dict()
        self.assertEqual(list(extended), JSON_KEYS)
        for key in JSON_KEYS:
            self.assertEqual(x87_bytes(extended[key]), x87_bytes(getattr(ion.extended, key)))

    def test_as_dict_is_json_with_none_where_the_command_writes_null(self):
        # The neutral atom has no boundary: its x0 and r0 and their errors
        # are None in both dictionaries, where `tfion solve --format json`
        # writes null, and json.dumps refuses nothing (allow_nan=False).
        for z, n in [("26", "26"), ("1", "1"), ("26", "20")]:
            with self.subTest(Z=z, N=n):
                ion = tfion.solve(z, n)
                values, extended = ion.as_dict(), ion.extended.as_dict()
                json.dumps(values, allow_nan=False)
                expected = solve_json(z, n)
                for key in JSON_KEYS:
                    self.assertEqual(values[key] is None, expected[key] is None, key)
                    self.assertEqual(extended[key] is None, expected[key] is None, key)
                # The command gives the error of x0 once, for x0 and r0.
                errors = dict(expected["relative_error"], r0=expected["relative_error"]["x0"])
                for key, text in errors.items():
                    self.assertEqual(values["relative_error"][key] is None, text is None, key)
        # The attributes stay numbers: the boundary lies at infinity.
        atom = tfion.solve(26, 26)
        self.assertEqual([atom.x0, atom.r0, atom.extended.x0], [float("inf")] * 3)

    def test_repr_names_the_ion_and_its_radius(self):
        self.assertRegex(repr(tfion.solve(26, 20)),
                         r"^<tfion\.Ion Z=26 N=20 q=0\.23076923076923\d* x0=6\.2633509087903\d* "
                         r"r0=1\.87180120755550\d* bohr .*E=-1532\.3618134379\d* hartree>$")
        self.assertIn("(neutral atom)", repr(tfion.solve(26, 26)))

    def test_help_tells_the_units_and_the_model(self):
        doc = tfion.solve.__doc__
        for words in ["bohr", "hartree", "phi'' = phi^(3/2) / x^(1/2)", "ValueError",
                      "NoSolutionError"]:
            self.assertIn(words, doc)
        for name in ["Ion", "Extended", "Classic", "solve_many", "classic", "NoSolutionError"]:
            self.assertTrue(getattr(tfion, name).__doc__, name)
        self.assertIn("x = r / b", tfion.Ion.phi.__doc__)
        self.assertIn("hartree", tfion.Ion.E.__doc__)

    def test_an_ion_cannot_be_made_or_changed_from_python(self):
        with self.assertRaises(TypeError):
            tfion.Ion()
        with self.assertRaises(AttributeError):
            tfion.solve(26, 20).x0 = 1.0


if __name__ == "__main__":
    unittest.main()
