"""Eight Python threads calling the module at once get the bits one thread
gets: solve, the profile over arrays, solve_many, cell and cell_many all
release the GIL, so the threads really run side by side in the library, and
other Python threads run while solve_many and cell_many work."""
import threading
import time
import unittest

import numpy

import tfion
from support import x87_bytes

IONS = [(z, n) for z in (1, 10, 26, 54, 92, 120) for n in (0.001 * z, 0.5 * z, 0.99 * z, z)]
X = numpy.linspace(0, 12, 2001)
# Cells cold and hot, dense and thin, by density and by radius.
CELLS = [dict(Z=13, density=2.7, mass=26.9815385, temperature=10),
         dict(Z=79, radius=3), dict(Z=1, density=0.1, mass=1.008, temperature=100)]


def work():
    """Everything one thread does, as bytes to compare."""
    out = []
    for z, n in IONS:
        ion = tfion.solve(z, n)
        out += [x87_bytes(value) for value in ion.extended.as_dict().values()
                if value is not None]
        out.append(ion.phi(X).tobytes())
        out.append(ion.electrons_inside(X.astype(numpy.longdouble)).tobytes())
    many = tfion.solve_many(*zip(*IONS), jobs=2, extended=True)
    out.append(many["E"].tobytes())
    for state in CELLS:
        out += [x87_bytes(value) for value in tfion.cell(**state).extended.as_dict().values()
                if value is not None]
    cells = tfion.cell_many(26, density=[1e-2, 7.874, 1e3], mass=55.845, temperature=[[0], [5]],
                            jobs=2, extended=True)
    out += [cells["mu_hartree"].tobytes(), cells["entropy_kB"].tobytes()]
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

    def test_other_threads_run_while_many_states_are_solved(self):
        # A thread takes timestamps while another is inside the call: were the
        # GIL held through the call, it could take none inside it (two at most,
        # around its start), rather than one about every millisecond.
        for name, call in [
                ("cell_many", lambda: tfion.cell_many(13, density=numpy.geomspace(1e-2, 1e2, 200),
                                                      mass=26.9815385, temperature=10, jobs=1)),
                ("solve_many", lambda: tfion.solve_many(92, numpy.arange(1, 93).repeat(8),
                                                        jobs=1))]:
            with self.subTest(name):
                window = []

                def solve():
                    start = time.perf_counter()
                    call()
                    window.extend([start, time.perf_counter()])

                worker = threading.Thread(target=solve)
                stamps = []
                worker.start()
                while worker.is_alive():
                    stamps.append(time.perf_counter())
                    time.sleep(0.001)
                worker.join()
                inside = [t for t in stamps if window[0] < t < window[1]]
                self.assertGreater(len(inside), 10, f"{window[1] - window[0]:.3f} s")


if __name__ == "__main__":
    unittest.main()
