"""SESAME files of `tfion eos --sesame` and tfion.write_sesame, read back by
this test's own reader strictly by column: every header (indicator,
material, table, word count, dates, version, blanks, column 80), every
line's width and use mask, the word counts, the grids worked out here, the
sum rules 303 = 305 + 306 and 301 = 303 + 304 word by word, a zero 304 at
T = 0, every word against the library's states (tfion.eos_many), S = (E - F)/T,
and input refused with exit status 2 and nothing written."""
import datetime
import math
import os
import re
import subprocess
import tempfile
import unittest

import numpy

import tfion

BINARY = os.environ["TFION_BINARY"]
HEADER = re.compile(r"^ [01][ 0-9]{6}[ 0-9]{6}[ 0-9]{6}   r[ 0-9]{9}[ 0-9]{9} [ 0-9]{3} {33}[01]$")
END_LINE = " 2" + " " * 77 + "2"
WORDS = {15: re.compile(r"^[ -]\d\.\d{8}E[+-]\d\d$"), 22: re.compile(r"^[ -]\d\.\d{15}E[+-]\d\d$")}
ROUNDING = {15: 5e-9, 22: 5e-16 + 2.3e-16}  # the last printed digit's half (and a double's)
KELVIN_PER_EV = 1.602176634e-19 / 1.380649e-23  # CODATA 2018, exact constants
TABLES = [101, 201, 301, 303, 304, 305, 306, 601]
# The library's accuracy: 1e-12 of each first-order quantity, for the energies of the
# unshifted Thomas-Fermi energy, whose size is the free atom's: (3/7)(-phi'(0))/b0 Z^(7/3)
# hartree (-phi'(0) = 1.588071022611375, b0 = (1/2)(3 pi/4)^(2/3)).
ACCURACY = 1e-12
HARTREE_MJ_KG_MOL = 4.3597447222071e-18 * 6.02214076e23 * 1e-3  # MJ/kg times A, per hartree
SPECIES = {"Al": [(13, 26.9815384)], "Fe": [(26, 55.845)], "CH": [(6, 12.011), (1, 1.008)]}


def atom_energy_mj_kg(material):
    """The free Thomas-Fermi atoms' energy of a material, MJ/kg, in magnitude."""
    b0 = 0.5 * (3 * math.pi / 4) ** (2 / 3)
    species = SPECIES[material]
    hartree = sum(3 / 7 * 1.588071022611375 / b0 * z ** (7 / 3) for z, _ in species)
    return hartree * HARTREE_MJ_KG_MOL / sum(a for _, a in species)


def sesame_date(day):
    return day.month * 10000 + day.day * 100 + day.year % 100


def read_sesame(text, width):
    """The tables of a file as a list of dicts, each with its header's fields and its
    words (or its text for 101), failing on any byte out of place."""
    assert text.endswith("\n"), "the file ends with a newline"
    lines = text[:-1].split("\n")
    tables, at = [], 0
    while lines[at] != END_LINE:
        header = lines[at]
        assert len(header) == 80 and HEADER.match(header), repr(header)
        assert header[1] == header[79], repr(header)
        table = {"indicator": int(header[0:2]), "material": int(header[2:8]),
                 "table": int(header[8:14]), "count": int(header[14:20]),
                 "created": int(header[24:33]), "updated": int(header[33:42]),
                 "version": int(header[43:46])}
        count, at = table["count"], at + 1
        if 100 <= table["table"] < 200:
            rows = lines[at:at + math.ceil(count / 80)]
            assert all(len(row) == 80 for row in rows[:-1]), "comment lines of 80"
            table["text"] = "".join(rows)
            assert len(table["text"]) == count and table["text"].isascii()
            at += len(rows)
        else:
            words = []
            for row in lines[at:at + math.ceil(count / 5)]:
                assert len(row) == 5 * width + 5, (table["table"], len(row))
                mask = row[5 * width:]
                for slot in range(5):
                    field = row[slot * width:(slot + 1) * width]
                    if len(words) < count:
                        assert WORDS[width].match(field), (table["table"], repr(field))
                        assert mask[slot] == "1", repr(row)
                        words.append(float(field))
                    else:
                        assert field == " " * width and mask[slot] == "0", repr(row)
            table["words"] = words
            at += math.ceil(count / 5)
        tables.append(table)
    assert at == len(lines) - 1, "nothing after the end line"
    return tables


def grid_arrays(words, k):
    """NR, NT, R, T and k arrays of NR * NT (density fastest) from a 30x table."""
    nr, nt = int(words[0]), int(words[1])
    assert words[0] == nr and words[1] == nt
    assert len(words) == 2 + nr + nt + k * nr * nt
    r, t = words[2:2 + nr], words[2 + nr:2 + nr + nt]
    arrays = [numpy.array(words[2 + nr + nt + a * nr * nt:2 + nr + nt + (a + 1) * nr * nt])
              .reshape(nt, nr) for a in range(k)]
    return numpy.array(r), numpy.array(t), arrays


def default_densities(rho0):
    grid = [10.0 ** (k / 8.0) for k in range(-48, 33)]
    nearest = min(range(1, 80), key=lambda i: abs(math.log(grid[i] / rho0)))
    grid[nearest] = rho0
    return grid


def default_temperatures_ev():
    return [0.0] + [10.0 ** (k / 8.0) for k in range(-24, 41)]


def run(*args):
    return subprocess.run([BINARY, "eos", *args], capture_output=True, text=True, check=False)


class SesameFile:
    """A file's tables read back, with the library's states on its grid."""

    def __init__(self, text, width, material, densities, temperatures_ev, **model):
        self.tables = read_sesame(text, width)
        self.width, self.material = width, material
        self.by_number = {t["table"]: t for t in self.tables}
        self.r, self.t_k, (self.p, self.e, self.f) = grid_arrays(self.by_number[301]["words"], 3)
        # The grid meant, worked out here: the words carry only its printed digits.
        self.densities = numpy.array(densities, dtype=float)
        self.t_ev = numpy.array(temperatures_ev, dtype=float)
        rho, t = numpy.meshgrid(self.densities, self.t_ev)
        self.states = tfion.eos_many(material, density=rho, temperature=t, jobs=4, **model)
        self.cold = tfion.eos_many(material, density=self.densities,
                                   temperature=0.0 * self.densities, jobs=4, **model)


class Checks(unittest.TestCase):
    def check_layout(self, file, material_id):
        tables = file.tables
        self.assertEqual([t["table"] for t in tables], TABLES)
        self.assertEqual([t["indicator"] for t in tables], [0] + [1] * 7)
        for table in tables:
            self.assertEqual(table["material"], material_id)
            self.assertEqual(table["version"], 1)
            self.assertEqual(table["created"], table["updated"])
            today = datetime.date.today()
            self.assertIn(table["created"],
                          {sesame_date(today), sesame_date(today - datetime.timedelta(days=1))})
        self.assertEqual(len(file.by_number[201]["words"]), 5)
        self.assertEqual(file.by_number[201]["words"][4], 0.0)  # no exchange term
        self.assertIn(file.material, file.by_number[101]["text"])

    def check_sums_and_values(self, file):
        nr, nt = len(file.r), len(file.t_k)
        self.assertTrue(numpy.all(numpy.diff(file.r) > 0) and numpy.all(numpy.diff(file.t_k) > 0))
        self.assertGreaterEqual(min(nr, nt), 4)
        eps = ROUNDING[file.width]
        arrays = {}
        for number in (301, 303, 304, 305):
            r, t, arrays[number] = grid_arrays(file.by_number[number]["words"], 3)
            self.assertEqual(list(r), list(file.r))  # the same grid, word for word
            self.assertEqual(list(t), list(file.t_k))
        r, t, cold = grid_arrays(file.by_number[306]["words"], 3)
        self.assertEqual((list(r), list(t)), (list(file.r), [0.0]))
        cold = [c[0] for c in cold]  # one row
        for q in range(3):  # P, E, F
            a301, a303, a304, a305 = (arrays[n][q] for n in (301, 303, 304, 305))
            bound = eps * (abs(a305) + abs(cold[q]) + abs(a303)) + 1e-99
            self.assertTrue(numpy.all(abs(a303 - (a305 + cold[q])) <= bound), q)
            bound = eps * (abs(a303) + abs(a304) + abs(a301)) + 1e-99
            self.assertTrue(numpy.all(abs(a301 - (a303 + a304)) <= bound), q)
            if file.t_k[0] == 0.0:
                self.assertEqual(list(a304[0]), [0.0] * nr)
        # Every word against the library's states; the parts as the tables define them,
        # each within the words' rounding of the terms that make it up.
        self.assertTrue(numpy.allclose(file.r, file.densities, rtol=eps, atol=0))
        self.assertTrue(numpy.allclose(file.t_k, file.t_ev * KELVIN_PER_EV, rtol=eps, atol=0))
        s, c = file.states, file.cold
        parts = [("pressure_parts_GPa", "pressure_GPa"), ("energy_parts_MJ_kg", "energy_MJ_kg"),
                 ("free_energy_parts_MJ_kg", "free_energy_MJ_kg")]
        for q, (part, total) in enumerate(parts):
            el, ion, bond = (s[part][k] for k in ("electron", "ion", "bonding"))
            cold_el, cold_bond = c[part]["electron"], c[part]["bonding"]
            expected = {  # the value and the sum of its terms' magnitudes
                301: (s[total], abs(el) + abs(ion) + abs(bond)),
                304: (el - cold_el, abs(el) + abs(cold_el)),
                305: (ion, abs(ion)),
                306: (cold_el + cold_bond, abs(cold_el) + abs(cold_bond)),
            }
            solved = ACCURACY * (atom_energy_mj_kg(file.material) if q else abs(s[total]))
            for number, (want, scale) in expected.items():
                got = cold[q] if number == 306 else arrays[number][q]
                # Two solutions of one state agree to the library's accuracy, not to the bit:
                # the grid's values here are doubles, the writer's extended.
                bound = 2 * eps * scale + 2 * solved + 1e-99
                self.assertTrue(numpy.all(abs(got - want) <= bound),
                                (number, q, numpy.max(abs(got - want) / (scale + 1e-300))))
        # S = (E - F)/T from the free energy written, where E - F keeps its digits.
        e, f = arrays[301][1], arrays[301][2]
        hot = file.t_k > 0
        gap = abs(e - f)
        usable = (gap > 1e-3 * (abs(e) + abs(f))) & hot[:, numpy.newaxis]
        entropy = numpy.where(usable, (e - f) / numpy.where(hot, file.t_k, 1.0)[:, numpy.newaxis],
                              0.0)
        want = numpy.where(usable, s["entropy_MJ_kg_K"], 0.0)
        bound = numpy.where(usable, 4 * eps * (abs(e) + abs(f)) / numpy.where(usable, gap, 1.0), 0)
        self.assertTrue(numpy.all(abs(entropy - want) <= bound * abs(want) + 1e-300))
        # E rises with T at every density (to the words' rounding).
        self.assertTrue(numpy.all(numpy.diff(e, axis=0) >= -eps * (abs(e[1:]) + abs(e[:-1]))))
        # 601: log10 of rho, of T in eV above 0 and of Z*.
        words = file.by_number[601]["words"]
        hot_ev = file.t_ev[hot]
        n601 = int(words[1])
        self.assertEqual((int(words[0]), n601), (nr, len(hot_ev)))
        self.assertEqual(len(words), 2 + nr + n601 + nr * n601)
        logs = numpy.array(words[2:])
        self.assertTrue(numpy.allclose(logs[:nr], numpy.log10(file.r), rtol=0, atol=1e-8))
        self.assertTrue(numpy.allclose(logs[nr:nr + n601], numpy.log10(hot_ev), rtol=0, atol=1e-8))
        zstar = numpy.log10(numpy.maximum(s["zstar"][hot], 1e-30)).ravel()
        self.assertTrue(numpy.allclose(logs[nr + n601:], zstar, rtol=0, atol=1e-7))


class DefaultGrid(Checks):
    """Aluminium's file on the default grid, through the real binary."""

    @classmethod
    def setUpClass(cls):
        cls.directory = tempfile.TemporaryDirectory()
        cls.path = os.path.join(cls.directory.name, "al.ses")
        cls.result = run("Al", "--sesame", cls.path, "--jobs", "4")
        with open(cls.path, encoding="ascii") as text:
            cls.file = SesameFile(text.read(), 15, "Al", default_densities(2.6989),
                                  default_temperatures_ev())

    @classmethod
    def tearDownClass(cls):
        cls.directory.cleanup()

    def test_writes_nothing_on_standard_output_and_exits_0(self):
        self.assertEqual((self.result.returncode, self.result.stdout), (0, ""))

    def test_has_every_header_and_line_in_its_columns(self):
        self.check_layout(self.file, 13000)  # the default number: 1000 Z

    def test_has_the_default_grid_through_rho0(self):
        self.assertEqual(len(self.file.r), 81)
        # aluminium's rho0 at 293 K (CRC Handbook) among 8 a decade from 1e-6 to 1e4
        want = default_densities(2.6989)
        self.assertTrue(numpy.allclose(self.file.r, want, rtol=5e-9, atol=0))
        self.assertIn(2.6989, list(self.file.r))
        want_k = numpy.array(default_temperatures_ev()) * KELVIN_PER_EV
        self.assertEqual(len(self.file.t_k), 66)
        self.assertTrue(numpy.allclose(self.file.t_k, want_k, rtol=5e-9, atol=0))
        self.assertEqual(self.file.t_k[0], 0.0)
        # Z; A (CIAAW); rho0 (CRC Handbook); B0 (Kittel's table, GPa); no exchange term.
        self.assertEqual(self.file.by_number[201]["words"], [13.0, 26.9815384, 2.6989, 72.2, 0.0])

    def test_holds_its_sums_and_the_librarys_values(self):
        self.check_sums_and_values(self.file)

    def test_has_zero_energy_and_pressure_for_the_cold_solid_at_rho0(self):
        i = list(self.file.r).index(2.6989)
        self.assertLess(abs(self.file.p[0][i]), 1e-9)
        self.assertLess(abs(self.file.e[0][i]), 1e-9)


class Grids(Checks):
    """Given grids: a compound through the binary, and tfion.write_sesame in
    22-character words."""

    def test_a_compound_on_lists_through_the_binary(self):
        with tempfile.TemporaryDirectory() as directory:
            path = os.path.join(directory, "ch.ses")
            result = run("CH", "--sesame", path, "--material-id", "7592", "--density",
                         "0.01:10:6", "--temperature", "0,0.1:1000:5", "--jobs", "4")
            self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
            with open(path, encoding="ascii") as text:
                file = SesameFile(text.read(), 15, "CH", numpy.logspace(-2, 1, 6),
                                  [0, 0.1, 1, 10, 100, 1000])
        self.check_layout(file, 7592)
        self.check_sums_and_values(file)

    def test_python_writes_double_words_without_a_zero_temperature(self):
        with tempfile.TemporaryDirectory() as directory:
            path = os.path.join(directory, "fe.ses")
            density = [1.0, 3.0, 7.874, 20.0, 100.0]
            temperature = [0.5, 2.0, 10.0, 50.0]
            number = tfion.write_sesame(path, "Fe", density=density, temperature=temperature,
                                        material_id=2140, double_words=True, jobs=2)
            self.assertEqual(number, 2140)
            with open(path, encoding="ascii") as text:
                file = SesameFile(text.read(), 22, "Fe", density, temperature)
        self.check_layout(file, 2140)
        self.assertEqual(list(file.r), density)
        self.check_sums_and_values(file)

    def test_python_refuses_bad_grids_numbers_and_paths(self):
        with tempfile.TemporaryDirectory() as directory:
            path = os.path.join(directory, "x.ses")
            cases = [
                (ValueError, {"density": [1.0, 2.0, 3.0]}, "at least 4 densities"),
                (ValueError, {"temperature": [0.0, 1.0, 2.0, 3.0]}, "at least 4 temperatures"),
                (ValueError, {"density": [1.0, 3.0, 2.0, 4.0]}, "must rise strictly"),
                (ValueError, {"material_id": 0}, "material_id"),
                (ValueError, {"material_id": 1000000}, "material_id"),
            ]
            for error, options, words in cases:
                with self.subTest(options=options):
                    with self.assertRaisesRegex(error, words):
                        tfion.write_sesame(path, "Al", **options)
                    self.assertFalse(os.path.exists(path))
            with self.assertRaisesRegex(ValueError, "unknown element"):
                tfion.write_sesame(path, "Xx")
            with self.assertRaises(OSError):
                tfion.write_sesame(os.path.join(directory, "no", "x.ses"), "Al",
                                   density=[1, 2, 3, 4], temperature=[1, 2, 3, 4])
            self.assertEqual(os.listdir(directory), [])


class Refusals(unittest.TestCase):
    def test_bad_input_exits_2_with_one_line_and_writes_nothing(self):
        with tempfile.TemporaryDirectory() as directory:
            path = os.path.join(directory, "x.ses")
            existing = os.path.join(directory, "old.ses")
            with open(existing, "w", encoding="ascii") as old:
                old.write("kept\n")
            cases = [
                ["Al", "--sesame", os.path.join(directory, "missing", "x.ses")],
                ["Al", "--sesame", directory],
                ["Al", "--sesame", existing],
                ["Al", "--sesame", path, "--material-id", "0"],
                ["Al", "--sesame", path, "--material-id", "1000000"],
                ["Al", "--sesame", path, "--material-id", "x"],
                ["Xx", "--sesame", path],
                ["Al", "--sesame", path, "--density", "1,2,3"],
                ["Al", "--sesame", path, "--temperature", "0,1,2,3"],
                ["Al", "--sesame", path, "--density", "-1,1,2,3"],
                ["Al", "--sesame", path, "--format", "json"],
            ]
            for args in cases:
                with self.subTest(args=args[2:]):
                    result = run(*args)
                    self.assertEqual(result.returncode, 2, result.stderr)
                    self.assertEqual(result.stdout, "")
                    self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                    self.assertTrue(result.stderr.startswith("tfion eos: "), result.stderr)
                    self.assertEqual(sorted(os.listdir(directory)), ["old.ses"])
            with open(existing, encoding="ascii") as old:
                self.assertEqual(old.read(), "kept\n")


if __name__ == "__main__":
    unittest.main()
