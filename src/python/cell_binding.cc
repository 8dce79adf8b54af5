// tfion.cell and the solved cell it returns: tfion.Cell (the library's
// CellState, its quantities as floats, None where one does not apply) and
// tfion.CellExtended (the same as numpy.longdouble, bit for bit). Values are
// read from the state when asked for. Both pickle and copy, every value kept
// bit for bit.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include <pybind11/pybind11.h>

#include <tfion/cell.h>

#include "python/bindings.h"
#include "python/cell_numbers.h"
#include "python/cell_table.h"
#include "python/errors.h"
#include "python/numbers.h"
#include "python/result_copies.h"
#include "python/result_state.h"

namespace py = pybind11;

namespace tfion::python {
namespace {

constexpr const char* kCellDoc =
    R"(cell(Z, density=None, mass=None, radius=None, temperature=0.0, corrections=False) -> Cell

Solves the Thomas-Fermi cell, as `tfion cell` does: a nucleus of charge Z
(need not be whole) at the centre of a neutral sphere holding Z electrons,
at the temperature T. The sphere's size comes from the mass density
(density, g/cm^3) and the molar mass (mass, g/mol), (4 pi / 3) R^3 =
A / (rho N_A), or from its radius (radius, bohr; a mass then adds the
density and More's fit). temperature is in eV (0: the cold cell, the default;
None is no number and raises TypeError).

The model: the electron density n(r) = (sqrt 2 / pi^2) T^(3/2) F_1/2(eta),
eta = (V(r) + mu) / T, with the potential V -> Z / r at the nucleus and
V(R) = V'(R) = 0; mu is the chemical potential that puts Z electrons in the
cell. At T = 0 it is the ion's equation phi'' = phi^(3/2) / x^(1/2) with
phi(x0) = x0 phi'(x0). Units are atomic (hartree, bohr, kB = 1) inside, eV,
g/cm^3 and GPa at the interface.

The numbers may be ints, floats, decimal texts ("2.7") or NumPy numbers,
read as the command reads its arguments: a float as the shortest decimal
that prints it (so cell(13, density=2.7, ...) is the cell of
`tfion cell 13 --density 2.7 ...`), a numpy.longdouble exactly.

Returns a Cell: the quantities as floats under the keys of
`tfion cell --format json` (cell.zstar, cell.pressure_GPa, ...), their
error bounds (cell.error) and the same values as numpy.longdouble
(cell.extended).

With corrections=True the cell carries its first-order quantum and
exchange correction as `tfion cell --corrections` gives it: the shifts
delta_mu_hartree, delta_pressure_hartree_bohr3, delta_pressure_GPa,
delta_energy_hartree, delta_free_energy_hartree and delta_entropy_kB, the
corrected totals (cell.corrected, a dict under the plain quantities' keys,
and corrected_mu_hartree .. corrected_entropy_kB), and cell.warning, the
text where the correction is no longer small (None where it is; the state is
given either way). It costs at most about twice the plain cell.

Raises ValueError for bad input (Z <= 0, a density, mass or radius <= 0,
T < 0, NaN or infinity, a text that is not a number, the size given twice or
not at all) with the reason `tfion cell` prints, the command's options named
as these keywords, and tfion.NoSolutionError for a state the method cannot
solve to 1e-10. The GIL is released while it solves.)";

constexpr const char* kCellClassDoc = R"(A solved Thomas-Fermi cell, made by tfion.cell.

Its quantities are floats under the keys of `tfion cell --format json`
(Z, A, density_g_cm3, temperature_eV, radius_bohr, x0, mu_hartree, zstar,
zstar_more_fit, pressure_hartree_bohr3, pressure_GPa, energy_hartree,
free_energy_hartree, entropy_kB, electrons, relative_error), with
temperature_hartree, b, kinetic_energy_hartree and potential_energy_hartree
beside them; None where a value does not apply (A, the density and the fit
of a cell given by its radius alone), as the JSON's null. error maps
mu_hartree, zstar, pressure_hartree_bohr3, pressure_GPa, energy_hartree,
free_energy_hartree, entropy_kB and electrons to an estimated bound on the
absolute error, in the quantity's unit; relative_error is the largest
relative one. extended holds the same quantities as numpy.longdouble, the
library's x87 80-bit values bit for bit. A Cell never changes; it pickles
(for multiprocessing and the like) and copies (copy.copy, copy.deepcopy) with
every value kept bit for bit.)";

// The cell as tfion.CellExtended sees it: the same state, another Python type.
struct ExtendedCell {
  CellState state;
};

py::object FloatOrNone(long double value) {
  if (std::isnan(value)) return py::none();
  return py::float_(static_cast<double>(value));
}

py::object ExtendedOrNone(long double value) {
  if (std::isnan(value)) return py::none();
  return NumpyScalar(value);
}

py::dict AbsoluteErrors(const CellState& state) {
  py::dict errors;
  for (const CellField& field : CellErrorFields()) {
    errors[field.name] = static_cast<double>(field.value(state));
  }
  if (state.corrected) {
    for (const CellField& field : CellCorrectionErrorFields()) {
      errors[field.name] = static_cast<double>(field.value(state));
    }
  }
  return errors;
}

py::object WarningOrNone(const CellState& state) {
  if (state.warning.empty()) return py::none();
  return py::str(state.warning);
}

constexpr std::size_t kShifts = 6;  // the delta_* fields come first, then corrected_*

// The corrected totals under the plain quantities' keys (the JSON's
// "corrected" object), each made by `make`; None without the correction.
template <typename Make>
py::object CorrectedDict(const CellState& state, Make make) {
  if (!state.corrected) return py::none();
  py::dict corrected;
  const auto fields = CellCorrectionFields();
  for (std::size_t k = kShifts; k < fields.size(); ++k) {
    corrected[fields[k].name + std::string_view("corrected_").size()] =
        make(fields[k].value(state));
  }
  return corrected;
}

// The correction's keys in the JSON's order: the shifts, "corrected" and
// "warning", each value made by `make`.
template <typename Make>
void AddCorrection(py::dict& values, const CellState& state, Make make) {
  if (!state.corrected) return;
  const auto fields = CellCorrectionFields();
  for (std::size_t k = 0; k < kShifts; ++k) values[fields[k].name] = make(fields[k].value(state));
  values["corrected"] = CorrectedDict(state, make);
  values["warning"] = WarningOrNone(state);
}

py::dict CellDict(const CellState& state) {
  py::dict values;
  for (const CellField& field : CellFields()) values[field.name] = FloatOrNone(field.value(state));
  AddCorrection(values, state, FloatOrNone);
  values["error"] = AbsoluteErrors(state);
  values["shots"] = state.shots;
  return values;
}

std::string StateText(const CellState& s) {
  char size[160] = "";
  if (!std::isnan(s.molarMass)) {
    std::snprintf(size, sizeof size, " A=%.16Lg g/mol rho=%.16Lg g/cm3", s.molarMass, s.density);
  }
  char text[480];
  std::snprintf(text, sizeof text,
                "Z=%.16Lg%s T=%.16Lg eV R=%.16Lg bohr mu=%.16Lg hartree Z*=%.16Lg "
                "P=%.16Lg GPa F=%.16Lg hartree",
                s.z, size, s.temperatureEv, s.radius, s.mu.value, s.zstar.value,
                s.pressureGpa.value, s.freeEnergy.value);
  return text;
}

std::optional<IonNumber> Given(const py::object& value, const char* name) {
  if (value.is_none()) return std::nullopt;
  return ReadIonNumber(value, name);
}

void BindExtendedCell(py::module_& module) {
  py::class_<ExtendedCell> extended(
      module, "CellExtended",
      "The quantities of a solved cell as numpy.longdouble (cell.extended): on x86-64\n"
      "the x87 80-bit values the library computed, bit for bit; None where a value\n"
      "does not apply.");
  for (const CellField& field : CellFields()) {
    extended.def_property_readonly(
        field.name,
        [value = field.value](const ExtendedCell& c) { return ExtendedOrNone(value(c.state)); },
        field.doc);
  }
  for (const CellField& field : CellCorrectionFields()) {
    extended.def_property_readonly(
        field.name,
        [value = field.value](const ExtendedCell& c) { return ExtendedOrNone(value(c.state)); },
        field.doc);
  }
  extended.def_property_readonly(
      "corrected", [](const ExtendedCell& c) { return CorrectedDict(c.state, ExtendedOrNone); },
      "The corrected totals as numpy.longdouble under the plain quantities' keys, or None");
  extended.def(
      "as_dict",
      [](const ExtendedCell& c) {
        py::dict values;
        for (const CellField& field : CellFields()) {
          values[field.name] = ExtendedOrNone(field.value(c.state));
        }
        AddCorrection(values, c.state, ExtendedOrNone);
        return values;
      },
      "as_dict() -> dict\n\nThe quantities by name (Z, A, ..., relative_error) as "
      "numpy.longdouble, None\nwhere a value does not apply.");
  extended.def("__repr__", [](const ExtendedCell& c) {
    return "<tfion.CellExtended " + StateText(c.state) + ">";
  });
  DefinePickleAndCopies(
      extended,
      [](const ExtendedCell& c) { return py::make_tuple(kStateLayout, PackCell(c.state)); },
      [](const py::object& state) {
        return ExtendedCell{UnpackCell(StateItems(state, 1, "tfion.CellExtended")[0])};
      });
}

}  // namespace

void BindCell(py::module_& module) {
  BindExtendedCell(module);
  py::class_<CellState> cell(module, "Cell", kCellClassDoc);
  for (const CellField& field : CellFields()) {
    cell.def_property_readonly(
        field.name, [value = field.value](const CellState& s) { return FloatOrNone(value(s)); },
        field.doc);
  }
  for (const CellField& field : CellCorrectionFields()) {
    cell.def_property_readonly(
        field.name, [value = field.value](const CellState& s) { return FloatOrNone(value(s)); },
        field.doc);
  }
  cell.def_property_readonly(
          "corrected", [](const CellState& s) { return CorrectedDict(s, FloatOrNone); },
          "The corrected totals under the plain quantities' keys (mu_hartree,\n"
          "pressure_hartree_bohr3, pressure_GPa, energy_hartree, free_energy_hartree,\n"
          "entropy_kB), or None for a cell solved without corrections=True")
      .def_property_readonly("warning", &WarningOrNone,
                             "Why the correction is not to be trusted as a small one, or None");
  cell.def_property_readonly("error", &AbsoluteErrors,
                             "Estimated bounds on the absolute errors of mu_hartree, zstar,\n"
                             "pressure_hartree_bohr3, pressure_GPa, energy_hartree,\n"
                             "free_energy_hartree, entropy_kB and electrons, by name, each in\n"
                             "its quantity's unit")
      .def_property_readonly(
          "shots", [](const CellState& s) { return s.shots; },
          "Integrations from the edge to the nucleus")
      .def_property_readonly(
          "extended", [](const CellState& s) { return ExtendedCell{s}; },
          "The same quantities as numpy.longdouble, the library's values bit for bit")
      .def("as_dict", &CellDict,
           "as_dict() -> dict\n\nThe quantities by name, as floats (None where one does not "
           "apply), the keys of\n`tfion cell --format json` in their order with the "
           "others between them, then\nerror (a dict) and shots.")
      .def("__repr__", [](const CellState& s) { return "<tfion.Cell " + StateText(s) + ">"; });
  DefinePickleAndCopies(
      cell, [](const CellState& s) { return py::make_tuple(kStateLayout, PackCell(s)); },
      [](const py::object& state) { return UnpackCell(StateItems(state, 1, "tfion.Cell")[0]); });

  module.def(
      "cell",
      [](const py::object& z, const py::object& density, const py::object& mass,
         const py::object& radius, const py::object& temperature, bool corrections) {
        const IonNumber zNumber = ReadIonNumber(z, "Z");
        const std::optional<IonNumber> given[] = {Given(density, "density"), Given(mass, "mass"),
                                                  Given(radius, "radius"),
                                                  // T has a default, 0; None is refused
                                                  // (TypeError), not taken for it.
                                                  ReadIonNumber(temperature, "temperature")};
        auto pointer = [](const std::optional<IonNumber>& number) {
          return number ? &*number : nullptr;
        };
        const CellNumbers numbers{&zNumber,          pointer(given[0]), pointer(given[1]),
                                  pointer(given[2]), pointer(given[3]), corrections};
        CellState state;
        {
          const py::gil_scoped_release release;
          state = SolveCellNumbers(numbers);
        }
        if (state.status != Status::kOk) RaiseFor(state.status, state.reason);
        return state;
      },
      py::arg("Z"), py::arg("density") = py::none(), py::arg("mass") = py::none(),
      py::arg("radius") = py::none(), py::arg("temperature") = 0.0, py::arg("corrections") = false,
      kCellDoc);
}

}  // namespace tfion::python
