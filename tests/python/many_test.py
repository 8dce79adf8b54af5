"""tfion.solve_many: the batch command's numbers to the last digit, NumPy's
broadcasting, the same values as one ion at a time on any number of
threads, and bad entries that stop nothing."""
import decimal
import unittest

import numpy

import tfion
from support import exact, read_csv, rounded, run, x87_bytes

QUANTITIES = ["Z", "N", "q", "b", "x0", "r0", "minus_phi_prime_0", "Ef", "electrons",
              "mean_radius", "E"]
ERRORS = ["x0", "r0", "minus_phi_prime_0", "Ef", "electrons", "mean_radius", "E"]
# The batch's columns after the line number, in the order of QUANTITIES, then
# the largest error.
BATCH_COLUMNS = QUANTITIES + ["largest_error"]


class SolveMany(unittest.TestCase):
    def test_equals_the_batch_command_to_the_last_digit(self):
        z, n = zip(*[(z, n) for z in range(1, 21) for n in range(1, z + 1)])
        z, n = numpy.array(z), numpy.array(n)
        results = tfion.solve_many(z, n, extended=True)
        lines = "".join(f"{a} {b}\n" for a, b in zip(z, n))
        _, out, _ = run("solve", "--batch", "-", stdin=lines)
        _, rows = read_csv(out)
        self.assertEqual(len(rows), len(z))
        for i, row in enumerate(rows):
            for key, text in zip(BATCH_COLUMNS, row[1:]):
                value = results[key][i]
                if text == "inf":
                    self.assertEqual(value, numpy.inf)
                elif key == "largest_error":  # an estimate, given as a double
                    self.assertAlmostEqual(float(text) / value, 1.0, delta=2**-52)
                else:
                    self.assertEqual(rounded(exact(value), 17), decimal.Decimal(text), (i, key))
        self.assertTrue((results["status"] == "ok").all())

    def test_broadcasts_like_numpy_and_gives_each_ion_as_solve_does(self):
        z = numpy.array([[10], [26], [92]])
        n = numpy.array([1, 9.5, 10])
        results = tfion.solve_many(z, n, jobs=3)
        self.assertEqual(results["E"].shape, (3, 3))
        for i, j in numpy.ndindex(3, 3):
            one = tfion.solve(z[i, 0], n[j]).as_dict()
            # Where as_dict has None, the neutral atom's x0 and r0, the
            # arrays hold the library's numbers: inf, with an error of 0.
            for key in QUANTITIES + ["neutral", "largest_error", "shots", "steps"]:
                expected = numpy.inf if one[key] is None else one[key]
                self.assertEqual(results[key][i, j], expected, (i, j, key))
            for key in ERRORS:
                expected = one["relative_error"][key]
                self.assertEqual(results["relative_error"][key][i, j],
                                 0.0 if expected is None else expected, (i, j, key))
        self.assertEqual(results["neutral"][0, 2], True)
        for key in QUANTITIES + ["largest_error"]:
            self.assertEqual(results[key].dtype, numpy.float64)
        scalar = tfion.solve_many(26, 20)
        self.assertEqual(scalar["x0"].shape, ())
        self.assertEqual(scalar["x0"], tfion.solve(26, 20).x0)
        with self.assertRaises(ValueError):
            tfion.solve_many([1, 2, 3], [1, 2])

    def test_any_number_of_threads_gives_the_same_bits_in_input_order(self):
        rng = numpy.random.default_rng(5)
        z = rng.uniform(1, 120, 400)
        n = z * rng.uniform(0.001, 1, 400)
        alone = tfion.solve_many(z, n, jobs=1, extended=True)
        for jobs in [2, 8, 64, 1000]:
            with self.subTest(jobs=jobs):
                many = tfion.solve_many(z, n, jobs=jobs, extended=True)
                for key in QUANTITIES:
                    self.assertEqual(many[key].tobytes(), alone[key].tobytes(), key)
        for i in [0, 199, 399]:
            one = tfion.solve(z[i], n[i]).extended
            self.assertEqual(x87_bytes(alone["E"][i]), x87_bytes(one.E))
            self.assertEqual(x87_bytes(alone["N"][i]), x87_bytes(one.N))

    def test_a_bad_entry_gets_nan_and_its_reason_and_stops_nothing(self):
        z = numpy.array(["26", "26", "x", "1e4000", "10", "nan"], dtype=object)
        n = numpy.array(["20", "30", "1", "1e4000", None, "1"], dtype=object)
        results = tfion.solve_many(z, n, jobs=4)
        self.assertEqual(list(results["status"]),
                         ["ok", "bad input", "bad input", "no solution", "bad input",
                          "bad input"])
        self.assertEqual(list(results["reason"]), [
            "", "N must not exceed Z (the model has no bound negative ion)",
            "Z is not a number: 'x'",
            "the quantities of this ion lie beyond the range of extended numbers",
            "N is not a number: 'None'", "Z must be a finite number"])
        self.assertEqual(results["x0"][0], tfion.solve(26, 20).x0)
        for key in QUANTITIES + ["largest_error"]:
            self.assertTrue(numpy.isnan(results[key][1:]).all(), key)
        for key in ERRORS:
            self.assertTrue(numpy.isnan(results["relative_error"][key][1:]).all(), key)
        self.assertEqual(list(results["shots"][1:]), [0] * 5)
        self.assertFalse(results["neutral"][1:].any())

    def test_inputs_are_read_as_solve_reads_them(self):
        # Floats as their shortest decimals, integers and long doubles exactly.
        n_extended = numpy.nextafter(numpy.longdouble(0.5), numpy.longdouble(1))
        for z, n, alone in [([1.0], [0.999], tfion.solve(1, "0.999")),
                            (numpy.array([26], dtype=numpy.uint8), [20], tfion.solve(26, 20)),
                            ([1], numpy.array([n_extended]), tfion.solve(1, n_extended)),
                            (["1"], ["0.999"], tfion.solve(1, 0.999))]:
            with self.subTest(Z=z, N=n):
                many = tfion.solve_many(z, n, extended=True)
                self.assertEqual(x87_bytes(many["N"][0]), x87_bytes(alone.extended.N))
                self.assertEqual(x87_bytes(many["x0"][0]), x87_bytes(alone.extended.x0))

    def test_jobs_must_be_one_or_more(self):
        for jobs in [0, -3]:
            with self.assertRaisesRegex(ValueError, "^jobs must be 1 or more$"):
                tfion.solve_many([26], [20], jobs=jobs)
        with self.assertRaises(TypeError):
            tfion.solve_many([26], [20], jobs=2.5)
        empty = tfion.solve_many([], [], jobs=None)
        self.assertEqual(empty["E"].shape, (0,))
        self.assertEqual(empty["status"].shape, (0,))


if __name__ == "__main__":
    unittest.main()
