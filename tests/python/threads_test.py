"""Eight Python threads calling the module at once get the bits one thread
gets: solve, the profile over arrays and solve_many all release the GIL, so
the threads really run side by side in the library."""
import threading
import unittest

import numpy

import tfion
from support import x87_bytes

IONS = [(z, n) for z in (1, 10, 26, 54, 92, 120) for n in (0.001 * z, 0.5 * z, 0.99 * z, z)]
X = numpy.linspace(0, 12, 2001)


def work():
    """Everything one thread does, as bytes to compare."""
    out = []
    for z, n in IONS:
        ion = tfion.solve(z, n)
        out += [x87_bytes(value) for value in ion.extended.as_dict().values()]
        out.append(ion.phi(X).tobytes())
        out.append(ion.electrons_inside(X.astype(numpy.longdouble)).tobytes())
    many = tfion.solve_many(*zip(*IONS), jobs=2, extended=True)
    out.append(many["E"].tobytes())
    return out


class Threads(unittest.TestCase):
    def test_eight_threads_at_once_give_the_results_of_one(self):
        alone = work()
        results = [None] * 8
        start = threading.Barrier(8)

        def run(k):
            start.wait()
            results[k] = work()

        threads = [threading.Thread(target=run, args=(k,)) for k in range(8)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        for k, result in enumerate(results):
            self.assertEqual(result, alone, f"thread {k}")

    def test_one_ion_evaluated_from_eight_threads(self):
        ion = tfion.solve(26, 20)
        alone = ion.density(X).tobytes()
        results = [None] * 8

        def run(k):
            results[k] = b"".join(ion.density(X).tobytes() for _ in range(20))

        threads = [threading.Thread(target=run, args=(k,)) for k in range(8)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        self.assertEqual(results, [alone * 20] * 8)


if __name__ == "__main__":
    unittest.main()
