"""tfion.classic: the numbers of `tfion solve --method classic` to the last
printed digit, as singles, and the command's refusals."""
import decimal
import unittest
from fractions import Fraction

import numpy

import tfion
from support import rounded, run, solve_json

SINGLES = ["f0", "x0", "r0", "electrons", "Ef", "mean_radius"]


class Classic(unittest.TestCase):
    def test_equals_the_command_to_the_last_printed_digit(self):
        for z, n, np in [("26", "20", 500), ("10", "9", 2000), ("92", "50", 100),
                         ("1", "0.5", 500), ("92", "1", 2), ("54", "30", 16383)]:
            with self.subTest(Z=z, N=n, np=np):
                result = tfion.classic(float(z), float(n), np=np)
                expected = solve_json(z, n, "--method", "classic", "--np", str(np))
                for key in SINGLES:
                    value = getattr(result, key)
                    self.assertIsInstance(value, numpy.float32)
                    self.assertEqual(rounded(Fraction(float(value)), 9),
                                     decimal.Decimal(expected[key]), key)
                self.assertEqual(result.answers, expected["answers"])
                self.assertEqual(len(result.passes), int(expected["passes"]))
                self.assertEqual(result.np, int(expected["NP"]))
                # The last answer ends the search; the best pass is the last.
                self.assertEqual(result.passes[-1], (result.x0, result.f0))
                self.assertEqual(result.as_dict()["answers"], result.answers)

    def test_a_start_radius_is_the_first_answer(self):
        result = tfion.classic(26, 20, start=6.3)
        self.assertEqual(result.answers[0], "6.3")
        self.assertEqual(result.passes[0][0], numpy.float32(6.3))

    def test_bad_input_gets_the_commands_reason(self):
        for z, n, np in [("26", "26", "500"), ("x", "1", "500"), ("26", "30", "500"),
                         ("1e39", "1", "500")]:
            with self.subTest(Z=z, N=n):
                status, _, err = run("solve", z, n, "--method", "classic", "--np", np,
                                     check=False)
                self.assertEqual(status, 2)
                with self.assertRaises(ValueError) as caught:
                    tfion.classic(z, n, np=int(np))
                # The command's line ends with its hint to the help; the reason is the same.
                self.assertEqual("tfion solve: " + str(caught.exception) +
                                 " (see tfion solve --help)", err.strip())
        # A failure of the dialogue's arithmetic, named as the dialogue names it.
        status, _, err = run("solve", "54", "53.9", "--method", "classic", "--np", "16383",
                             check=False)
        self.assertEqual(status, 1)
        with self.assertRaises(tfion.NoSolutionError) as caught:
            tfion.classic(54, 53.9, np=16383)
        self.assertEqual("tfion solve: " + str(caught.exception), err.strip())
        for np in [1, 16384, 2**64, -2**64, True]:
            with self.subTest(np=np):
                with self.assertRaisesRegex(ValueError,
                                            "^intervals \\(NP\\) must be from 2 to 16383$"):
                    tfion.classic(26, 20, np=np)

    def test_keywords_of_the_wrong_type_are_type_errors(self):
        for keywords, message in [
                (dict(np="500"), "np must be an int, not str"),
                (dict(np=500.0), "np must be an int, not float"),
                (dict(np=numpy.float64(500)), "np must be an int, not float64"),
                (dict(np=None), "np must be an int, not NoneType"),
                (dict(start="x"), "start must be a real number or None, not str"),
                (dict(start="6.3"), "start must be a real number or None, not str"),
                (dict(start=6.3 + 0j), "start must be a real number or None, not complex"),
                (dict(start=[6.3]), "start must be a real number or None, not list"),
                (dict(start=numpy.complex64(6.3)),
                 "start must be a real number or None, not complex64")]:
            with self.subTest(**keywords):
                with self.assertRaisesRegex(TypeError, "^" + message + "$"):
                    tfion.classic(26, 20, **keywords)

    def test_numpy_numbers_are_taken_for_np_and_start(self):
        # The same run as with Python's int and float of the same values.
        plain = tfion.classic(26, 20, np=300, start=6.3)
        for np, start in [(numpy.int64(300), numpy.float64(6.3)), (numpy.uint16(300), 6.3)]:
            with self.subTest(np=type(np), start=type(start)):
                result = tfion.classic(26, 20, np=np, start=start)
                self.assertEqual(result.as_dict(), plain.as_dict())


if __name__ == "__main__":
    unittest.main()
