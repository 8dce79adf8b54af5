"""Pickling and copying the module's results, as multiprocessing needs them:
every value back bit for bit, an Ion's profile evaluating as before,
results made in other processes, and a state that is not one refused."""
import copy
import multiprocessing
import pickle
import unittest

import numpy

import tfion

RESULT_CLASSES = (tfion.Ion, tfion.Extended, tfion.Classic, tfion.Cell, tfion.CellExtended)
PROFILE = ["phi", "phi_prime", "density", "radial_density", "electrons_inside"]
X = numpy.linspace(0, 12, 97)
# Ions given as ints, floats, texts and long doubles (the N of the last is
# not the extended value of any short decimal), the neutral atom among them.
IONS = [(26, 20), (26, 26), (1.0, 0.999), ("54", "53.999"),
        (numpy.longdouble(26), numpy.longdouble(20) + numpy.longdouble(2) ** -55)]
# Cells by density and by radius (with None where a value does not apply),
# cold and hot.
CELLS = [dict(Z=13, density=2.7, mass=26.9815385, temperature=10), dict(Z=79, radius=3),
         dict(Z="1", density="0.1", mass="1.008", temperature="100")]


# The module's functions are pybind11's, which pickle only from pybind11 3.0
# on: a pool is given functions of one's own that call them.
def solve(z, n):
    return tfion.solve(z, n)


def solve_cell(state):
    """tfion.cell with the keywords of one of CELLS (for a worker process)."""
    return tfion.cell(**state)


def classic(z, n):
    return tfion.classic(z, n, np=300)


def fingerprint(value):
    """Everything a result holds, its attributes and those of its extended
    view, with each number as its bytes (or a float's hex), so equal
    fingerprints mean equal bits."""
    if isinstance(value, RESULT_CLASSES):
        return (type(value), {name: fingerprint(getattr(value, name)) for name in dir(value)
                              if not name.startswith("_") and not callable(getattr(value, name))})
    if isinstance(value, numpy.generic):
        return type(value), value.tobytes()
    if isinstance(value, float):
        return value.hex()
    if isinstance(value, dict):
        return {key: fingerprint(item) for key, item in value.items()}
    if isinstance(value, (list, tuple)):
        return [fingerprint(item) for item in value]
    return value


def profile(ion):
    """The ion's profile on X in double and in long double, as bytes."""
    return [getattr(ion, field)(x).tobytes() for field in PROFILE
            for x in (X, X.astype(numpy.longdouble))]


def results():
    """One of every kind of result."""
    made = [tfion.solve(z, n) for z, n in IONS]
    made += [ion.extended for ion in made]
    made += [tfion.cell(**state) for state in CELLS]
    made += [cell.extended for cell in made if isinstance(cell, tfion.Cell)]
    made += [tfion.classic(26, 20), tfion.classic(10, 9, np=2000)]
    return made


class PickleAndCopy(unittest.TestCase):
    def test_unpickling_gives_every_value_back_bit_for_bit(self):
        for result in results():
            for protocol in range(pickle.HIGHEST_PROTOCOL + 1):
                with self.subTest(result=result, protocol=protocol):
                    back = pickle.loads(pickle.dumps(result, protocol=protocol))
                    self.assertIs(type(back), type(result))
                    self.assertEqual(fingerprint(back), fingerprint(result))
                    self.assertEqual(repr(back), repr(result))

    def test_an_unpickled_ion_evaluates_its_profile_as_before(self):
        for z, n in IONS:
            with self.subTest(Z=z, N=n):
                ion = tfion.solve(z, n)
                back = pickle.loads(pickle.dumps(ion))
                self.assertEqual(profile(back), profile(ion))
                # Pickled again, it is the same pickle.
                self.assertEqual(pickle.dumps(back), pickle.dumps(ion))

    def test_copies_are_new_objects_with_the_same_values(self):
        for result in results():
            for make in (copy.copy, copy.deepcopy):
                with self.subTest(result=result, copy=make.__name__):
                    made = make(result)
                    self.assertIsNot(made, result)
                    self.assertIs(type(made), type(result))
                    self.assertEqual(fingerprint(made), fingerprint(result))
        ion = tfion.solve(26, 20)
        inside = copy.deepcopy({"ions": [ion, ion]})["ions"]
        self.assertIs(inside[0], inside[1])  # deepcopy's memo, as for any object
        self.assertEqual(profile(inside[0]), profile(ion))

    def test_results_made_in_worker_processes(self):
        # A fresh interpreter per worker ("spawn"), so nothing reaches the
        # parent but the pickles.
        with multiprocessing.get_context("spawn").Pool(2) as pool:
            ions = pool.starmap(solve, IONS)
            cells = pool.map(solve_cell, CELLS)
            schemes = pool.starmap(classic, [(26, 20), (92, 50)])
        for ion, (z, n) in zip(ions, IONS):
            here = tfion.solve(z, n)
            self.assertEqual(fingerprint(ion), fingerprint(here))
            self.assertEqual(profile(ion), profile(here))
        for cell, state in zip(cells, CELLS):
            self.assertEqual(fingerprint(cell), fingerprint(tfion.cell(**state)))
        self.assertEqual([fingerprint(s) for s in schemes],
                         [fingerprint(classic(26, 20)), fingerprint(classic(92, 50))])

    def test_a_state_that_is_not_one_is_refused(self):
        ion = tfion.solve(26, 20)
        layout, z, n, packed = ion.__getstate__()
        cell_layout, cell_packed = tfion.cell(79, radius=3).__getstate__()
        cases = [  # class, state, the exception, its message
            (tfion.Ion, (layout + 1, z, n, packed), ValueError,
             rf"^not the state of a tfion\.Ion of this version of tfion \(layout "
             rf"{layout + 1}, this one reads {layout}\)$"),
            (tfion.Ion, (layout, z, n), ValueError, r"^not the state of a tfion\.Ion$"),
            (tfion.Ion, [layout, z, n, packed], ValueError, r"^not the state of a tfion\.Ion$"),
            (tfion.Ion, (layout, z, n, packed[:-1]), ValueError,
             "^the bytes are not the state of a tfion result$"),
            (tfion.Ion, (layout, z, n, packed + b"\0"), ValueError,
             "^the bytes are not the state of a tfion result$"),
            (tfion.Ion, (layout, z, "30", packed), ValueError, "^N must not exceed Z"),
            (tfion.Ion, (layout, None, n, packed), TypeError, "^Z must be a real number"),
            (tfion.Cell, (cell_layout, cell_packed[:10]), ValueError,
             "^the bytes are not the state of a tfion result$"),
            (tfion.Cell, (cell_layout, "text"), ValueError, "^a result's state holds bytes$"),
            (tfion.Classic, (layout, packed), ValueError,
             "^the bytes are not the state of a tfion result$")]
        for cls, state, error, message in cases:
            with self.subTest(cls=cls.__name__, state=state):
                made = cls.__new__(cls)
                with self.assertRaisesRegex(error, message):
                    made.__setstate__(state)


if __name__ == "__main__":
    unittest.main()
