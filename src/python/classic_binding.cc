// tfion.classic: the interactive dialogue's own scheme for one ion, and its
// result tfion.Classic. The scheme keeps singles, so its numbers come back
// as numpy.float32, the values `tfion solve --method classic` prints.
// A Classic pickles and copies, its singles kept bit for bit.
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <tfion/classic.h>
#include <tfion/ion.h>

#include "python/bindings.h"
#include "python/errors.h"
#include "python/numbers.h"
#include "python/result_copies.h"
#include "python/result_state.h"

namespace py = pybind11;

namespace tfion::python {
namespace {

constexpr const char* kClassicDoc = R"(classic(Z, N, np=500, start=None) -> Classic

Solves the ion with the interactive dialogue's own numerics, as
`tfion solve Z N --method classic --np NP` does: single-precision storage
with extended evaluation, the Numerov inward sweep on np grid intervals
(2 to 16383) and the dialogue's secant suggestion. It starts from `start`
(None: the precise solver's x0) and a radius 1e-3 above it, then follows
the suggestion while f(0) comes closer to 1; the results are those of the
best pass. Compare them with tfion.solve's to see the scheme's error.

Z and N are read as the dialogue reads typed answers (so N must be below Z
as singles; the neutral atom has no finite boundary and is refused); a float
is taken as the shortest decimal that prints it. Units: bohr, hartree.

np is an int (or a NumPy integer); start is None or a real number (an int,
a float, a NumPy real; a numpy.longdouble is taken exactly).

Raises TypeError for an np that is not an int or a start that is not a real
number, ValueError for bad input (np outside 2 to 16383, a start that is
negative or beyond singles) and tfion.NoSolutionError when the scheme fails
(a negative suggestion, say), with the reason the command prints. The GIL is
released while it runs.)";

constexpr const char* kClassicResultDoc = R"(The result of tfion.classic: the scheme's run.

Z, N, k, f0, x0, r0, electrons, Ef and mean_radius are numpy.float32, the
singles the dialogue holds: k is the length scale (r = k x, bohr), f0 the
f(0) of the best pass, x0 its boundary radius, r0 = k x0 in bohr, electrons
the integrated charge of the electron-count check, Ef = -(Z - N) / r0 in
hartree, mean_radius <r> in bohr. np is the number of grid intervals.
answers lists the answers to the radius questions in the order asked (typed
into the dialogue with the same Z, N and np, they make it print these
numbers); passes lists each pass as (x0, f0).)";

struct ClassicField {
  const char* name;
  float ClassicSchemeResult::*member;
  const char* doc;  // meaning and unit, one line
};

constexpr ClassicField kClassicFields[] = {
    {"Z", &ClassicSchemeResult::z, "nuclear charge Z, as the dialogue read it (a single)"},
    {"N", &ClassicSchemeResult::n, "number of electrons N, as the dialogue read it (a single)"},
    {"k", &ClassicSchemeResult::k, "length scale in bohr, r = k x"},
    {"f0", &ClassicSchemeResult::f0, "f(0) of the best pass, 1 for an exact solution"},
    {"x0", &ClassicSchemeResult::x0, "reduced boundary radius of the best pass"},
    {"r0", &ClassicSchemeResult::r0, "boundary radius k x0 in bohr"},
    {"electrons", &ClassicSchemeResult::electrons,
     "electrons counted by integrating the density (the electron-count check)"},
    {"Ef", &ClassicSchemeResult::ef, "boundary energy term -(Z - N) / r0 in hartree"},
    {"mean_radius", &ClassicSchemeResult::meanRadius,
     "mean radius <r> = (1/N) integral of r rho d3r, in bohr"},
};

py::list Passes(const ClassicSchemeResult& result) {
  py::list passes;
  for (const ClassicTrial& pass : result.passes) {
    passes.append(py::make_tuple(NumpyScalar(pass.x0), NumpyScalar(pass.f0)));
  }
  return passes;
}

int Intervals(const ClassicSchemeResult& result) { return static_cast<int>(result.intervals); }

std::string TypeName(py::handle value) {
  return py::str(py::type::handle_of(value).attr("__name__")).cast<std::string>();
}

// np as the scheme takes it: an int or a NumPy integer (anything with
// __index__), not a float. One beyond the range of int is passed on as the
// nearest end of it, for the library to refuse with its range.
int ReadIntervals(py::handle np) {
  if (PyFloat_Check(np.ptr()) || !PyIndex_Check(np.ptr())) {
    throw py::type_error("np must be an int, not " + TypeName(np));
  }
  const py::int_ value = py::reinterpret_steal<py::int_>(PyNumber_Index(np.ptr()));
  if (!value) throw py::error_already_set();
  int overflow = 0;
  const long long number = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
  if (overflow != 0) return overflow > 0 ? INT_MAX : INT_MIN;
  if (number > INT_MAX) return INT_MAX;
  if (number < INT_MIN) return INT_MIN;
  return static_cast<int>(number);
}

// start as the scheme takes it: None (0, the precise radius) or a real
// number; a float as the double it is, a numpy.longdouble exactly. Texts,
// complex numbers and the like are refused, as no radius.
long double ReadStart(py::handle start) {
  if (start.is_none()) return 0.0L;
  if (!PyUnicode_Check(start.ptr())) {
    try {
      const IonNumber number = ReadIonNumber(start, "start");
      switch (number.kind) {
        case IonNumber::Kind::kDouble:
          return static_cast<long double>(number.number);
        case IonNumber::Kind::kExtended:
          return number.exact;
        case IonNumber::Kind::kText: {  // the digits of an int
          long double value = 0.0L;
          ReadDecimal(number.text, &value);
          return value;
        }
      }
    } catch (const py::type_error&) {
    }
  }
  throw py::type_error("start must be a real number or None, not " + TypeName(start));
}

py::tuple ClassicState(const ClassicSchemeResult& result) {
  return py::make_tuple(kStateLayout, PackClassic(result));
}

ClassicSchemeResult ClassicFromState(const py::object& state) {
  return UnpackClassic(StateItems(state, 1, "tfion.Classic")[0]);
}

}  // namespace

void BindClassic(py::module_& module) {
  py::class_<ClassicSchemeResult> classic(module, "Classic", kClassicResultDoc);
  for (const ClassicField& field : kClassicFields) {
    classic.def_property_readonly(
        field.name,
        [member = field.member](const ClassicSchemeResult& r) { return NumpyScalar(r.*member); },
        field.doc);
  }
  classic.def_property_readonly("np", &Intervals, "Grid intervals NP")
      .def_property_readonly(
          "answers", [](const ClassicSchemeResult& r) { return r.answers; },
          "The answers to the radius questions, in the order asked")
      .def_property_readonly("passes", &Passes, "Each pass as (x0, f0)")
      .def(
          "as_dict",
          [](const ClassicSchemeResult& r) {
            py::dict values;
            for (const ClassicField& field : kClassicFields) {
              values[field.name] = NumpyScalar(r.*field.member);
            }
            values["np"] = Intervals(r);
            values["answers"] = r.answers;
            values["passes"] = Passes(r);
            return values;
          },
          "as_dict() -> dict\n\nThe results by name, with np, answers and passes.")
      .def("__repr__", [](const ClassicSchemeResult& r) {
        return "<tfion.Classic Z=" + py::repr(NumpyScalar(r.z)).cast<std::string>() +
               " N=" + py::repr(NumpyScalar(r.n)).cast<std::string>() +
               " np=" + std::to_string(Intervals(r)) +
               " x0=" + py::repr(NumpyScalar(r.x0)).cast<std::string>() +
               " f0=" + py::repr(NumpyScalar(r.f0)).cast<std::string>() +
               " passes=" + std::to_string(r.passes.size()) + ">";
      });
  DefinePickleAndCopies(classic, &ClassicState, &ClassicFromState);

  module.def(
      "classic",
      [](py::handle z, py::handle n, py::handle intervals, py::handle start) {
        const std::string zText = DecimalText(ReadIonNumber(z, "Z"));
        const std::string nText = DecimalText(ReadIonNumber(n, "N"));
        ClassicSettings settings;
        settings.intervals = ReadIntervals(intervals);
        settings.start = ReadStart(start);
        // Texts that are no numbers, or no ion, are refused first, as the
        // command refuses them.
        IonInput ion;
        const InputCheck read = ReadIonInput(zText, nText, &ion);
        if (read.status != Status::kOk) RaiseFor(read.status, read.reason);
        if (ion.q == 0.0L) {
          RaiseFor(Status::kBadInput,
                   "the classic scheme has no neutral atom (N = Z); the precise solver, without "
                   "--method, solves it");
        }
        ClassicSchemeResult result;
        {
          const py::gil_scoped_release release;
          result = SolveClassicScheme(zText, nText, settings);
        }
        if (result.status != Status::kOk) RaiseFor(result.status, result.reason);
        return result;
      },
      py::arg("Z"), py::arg("N"), py::arg("np") = 500, py::arg("start") = py::none(), kClassicDoc);
}

}  // namespace tfion::python
