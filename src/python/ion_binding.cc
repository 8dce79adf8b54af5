// tfion.solve and the solved ion it returns: tfion.Ion (the library's
// IonResult, its quantities as floats, its profile as methods) and
// tfion.Extended (the same quantities as numpy.longdouble, bit for bit).
// Values are read from the result when asked for, so a call of solve costs
// the library call and one Python object. Both pickle and copy; an Ion
// keeps the Z and N it was solved from, to solve its profile again when
// unpickled.
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include <pybind11/pybind11.h>

#include <tfion/ion.h>

#include "python/bindings.h"
#include "python/errors.h"
#include "python/numbers.h"
#include "python/profile_field.h"
#include "python/quantity_table.h"
#include "python/result_copies.h"
#include "python/result_state.h"

namespace py = pybind11;

namespace tfion::python {
namespace {

constexpr const char* kSolveDoc = R"(solve(Z, N, corrections=False) -> Ion

Solves the Thomas-Fermi ion of nuclear charge Z with N electrons (0 < N <= Z;
N = Z is the neutral atom; neither needs to be whole) with the precise
solver, to about 17 significant digits, as `tfion solve Z N` does.

The model: the screening function phi(x) solves phi'' = phi^(3/2) / x^(1/2)
with phi(0) = 1, phi(x0) = 0 and -x0 phi'(x0) = q = (Z - N) / Z, on the
reduced radius x = r / b. Units are atomic: lengths in bohr, energies in
hartree.

Z and N may be ints, floats, decimal texts ("0.999") or NumPy numbers. A
float is read as the shortest decimal that prints it, so solve(1, 0.999)
solves the ion of `tfion solve 1 0.999`; a numpy.longdouble is taken exactly.

Returns an Ion: the quantities as floats (ion.x0, ion.E, ...), the same at
full extended precision as numpy.longdouble (ion.extended), and the profile
(ion.phi(x), ion.density(x), ...).

With corrections=True the Ion also holds the corrections of the energy beyond
the bare model, as `tfion solve --corrections` prints them: E_scott (Z^2/2),
E_exchange (the Dirac exchange energy of the Thomas-Fermi density),
E_quantum (2/9 of it) and E_corrected (their sum with E); without, they are
None.

Raises ValueError for bad input (Z <= 0, N <= 0, N > Z, NaN or infinity, a
text that is not a number) with the reason `tfion solve` prints, and
tfion.NoSolutionError for an ion the solver cannot finish. The GIL is
released while it solves, so threads solve in parallel.)";

constexpr const char* kIonDoc = R"(A solved ion, made by tfion.solve.

Its quantities are floats, in atomic units (bohr, hartree): Z, N, q, b, x0,
r0, minus_phi_prime_0, Ef, electrons, mean_radius, E; neutral tells whether
N = Z (then x0 and r0 are inf and Ef is 0). relative_error maps x0, r0,
minus_phi_prime_0, Ef, electrons, mean_radius and E to an estimated bound on
the relative error; largest_error is the largest. Solved with
corrections=True, E_scott, E_exchange, E_quantum and E_corrected hold the
corrections of the energy (None otherwise), and relative_error maps
E_exchange, E_quantum and E_corrected too. extended holds the same
quantities as numpy.longdouble, the solver's x87 80-bit values bit for bit.

The profile methods (phi, phi_prime, density, radial_density,
electrons_inside) take the reduced radius x = r / b. An Ion never changes:
threads may evaluate one at once.

An Ion pickles (for multiprocessing and the like) and copies (copy.copy,
copy.deepcopy). Its pickle holds Z and N as given to solve and every
quantity as its 80-bit value, so the unpickled Ion has the same quantities
bit for bit; its profile is solved again from the same Z and N, as solve
solved it, when it is unpickled (which takes as long as solve).)";

constexpr const char* kProfileArgumentDoc = R"(

x is a float, a NumPy scalar, a list or an array of any shape of reduced
radii x = r / b >= 0 (inf is allowed); the result has the same shape, as
float64, or as numpy.longdouble when x is long double. The values come from
the solver's own Taylor steps and series, to the solver's accuracy, not from
a table. Beyond x0 an ion has no electrons. Raises ValueError for a negative
or NaN x and TypeError for an x that is not real numbers (None, a text, a
complex number), each naming the first such point.)";

struct ProfileMethod {
  const char* name;
  ProfileField field;
  const char* doc;
};

constexpr ProfileMethod kProfileMethods[] = {
    {"phi", ProfileField::kPhi,
     "The screening function phi(x): 1 at the nucleus, 0 at x0 and beyond."},
    {"phi_prime", ProfileField::kSlope, "phi'(x), per unit of x; 0 beyond x0."},
    {"density", ProfileField::kDensity,
     "The electron density rho at r = b x, electrons per bohr^3:\n"
     "Z / (4 pi b^3) (phi / x)^(3/2); inf at x = 0, 0 beyond x0."},
    {"radial_density", ProfileField::kRadialDensity,
     "4 pi r^2 rho at r = b x, electrons per bohr (its integral over r counts\n"
     "the electrons); 0 at x = 0 and beyond x0."},
    {"electrons_inside", ProfileField::kElectronsInside,
     "The electrons inside the sphere of radius r = b x; beyond x0 it stays at\n"
     "its value at x0, which is N to the solver's accuracy."},
};

// A solved ion as tfion.Ion holds it: the library's result and the Z and N
// it was solved from, which rebuild its profile after pickling.
struct SolvedIon {
  IonResult result;
  IonNumber z;
  IonNumber n;
};

// A correction as a float, or None when the ion was solved without them.
py::object CorrectionOrNone(const Quantities& quantities, long double (*value)(const Quantities&)) {
  if (!quantities.corrections.computed) return py::none();
  return py::float_(static_cast<double>(value(quantities)));
}

double Float(long double value) { return static_cast<double>(value); }

// The neutral atom has no boundary: its x0 and r0 (infinite, with an error
// of 0) do not apply, and a dictionary gives None for them, as the
// command's JSON gives null.
bool NotApplying(const Quantities& quantities, const char* name) {
  return quantities.neutral && (std::strcmp(name, "x0") == 0 || std::strcmp(name, "r0") == 0);
}

py::object FloatOrNone(const Quantities& quantities, const QuantityField& field) {
  if (NotApplying(quantities, field.name)) return py::none();
  return py::float_(Float(field.value(quantities)));
}

// A number as Python gives it to solve: ReadIonNumber reads it back the same.
py::object NumberObject(const IonNumber& number) {
  switch (number.kind) {
    case IonNumber::Kind::kDouble:
      return py::float_(number.number);
    case IonNumber::Kind::kExtended:
      return NumpyScalar(number.exact);
    case IonNumber::Kind::kText:
      break;
  }
  return py::str(number.text);
}

// The ion of these Z and N, or the exception the failure raises.
IonResult SolveOrRaise(const IonNumber& z, const IonNumber& n, bool corrections = false) {
  IonResult result;
  {
    const py::gil_scoped_release release;
    result = SolveNumbers(z, n, corrections);
  }
  if (result.status != Status::kOk) RaiseFor(result.status, result.reason);
  return result;
}

py::tuple IonState(const SolvedIon& ion) {
  return py::make_tuple(kStateLayout, NumberObject(ion.z), NumberObject(ion.n),
                        PackQuantities(ion.result.quantities));
}

// Solved again for the profile; the quantities are the pickled ones, bit
// for bit.
SolvedIon IonFromState(const py::object& state) {
  const py::tuple items = StateItems(state, 3, "tfion.Ion");
  SolvedIon ion{IonResult(), ReadIonNumber(items[0], "Z"), ReadIonNumber(items[1], "N")};
  const Quantities quantities = UnpackQuantities(items[2]);
  ion.result = SolveOrRaise(ion.z, ion.n, quantities.corrections.computed);
  ion.result.quantities = quantities;
  return ion;
}

py::dict RelativeErrors(const Quantities& quantities) {
  py::dict errors;
  for (const QuantityField& field : ErrorFields()) {
    errors[field.name] = Float(field.value(quantities));
  }
  if (quantities.corrections.computed) {
    for (const QuantityField& field : CorrectionErrorFields()) {
      errors[field.name] = Float(field.value(quantities));
    }
  }
  return errors;
}

py::dict IonDict(const SolvedIon& ion) {
  const Quantities& quantities = ion.result.quantities;
  py::dict values;
  for (const QuantityField& field : QuantityFields()) {
    values[field.name] = FloatOrNone(quantities, field);
  }
  const bool corrected = quantities.corrections.computed;
  if (corrected) {
    for (const QuantityField& field : CorrectionFields()) {
      values[field.name] = Float(field.value(quantities));
    }
  }
  values["neutral"] = quantities.neutral;
  py::dict errors;
  for (const QuantityField& field : ErrorFields()) {
    errors[field.name] = FloatOrNone(quantities, field);
  }
  if (corrected) {
    for (const QuantityField& field : CorrectionErrorFields()) {
      errors[field.name] = Float(field.value(quantities));
    }
  }
  values["relative_error"] = errors;
  values["largest_error"] = Float(quantities.largestError);
  values["shots"] = quantities.shots;
  values["steps"] = quantities.steps;
  return values;
}

std::string QuantitiesText(const Quantities& q) {
  char text[320];
  std::snprintf(text, sizeof text,
                "Z=%.16Lg N=%.16Lg%s q=%.16Lg x0=%.16Lg r0=%.16Lg bohr "
                "-phi'(0)=%.16Lg E=%.16Lg hartree",
                q.z, q.n, q.neutral ? " (neutral atom)" : "", q.q, q.x0.value, q.r0.value,
                q.minusPhiPrime0.value, q.energy.value);
  return text;
}

void BindExtended(py::module_& module) {
  py::class_<Quantities> extended(module, "Extended",
                                  "The quantities of a solved ion as numpy.longdouble: on x86-64 "
                                  "the x87\n80-bit values the solver computed, bit for bit "
                                  "(ion.extended).");
  for (const QuantityField& field : QuantityFields()) {
    extended.def_property_readonly(
        field.name, [value = field.value](const Quantities& q) { return NumpyScalar(value(q)); },
        field.doc);
  }
  for (const QuantityField& field : CorrectionFields()) {
    extended.def_property_readonly(
        field.name,
        [value = field.value](const Quantities& q) {
          return q.corrections.computed ? NumpyScalar(value(q)) : py::object(py::none());
        },
        (std::string(field.doc) + " (None when solved without corrections)").c_str());
  }
  extended.def(
      "as_dict",
      [](const Quantities& q) {
        py::dict values;
        for (const QuantityField& field : QuantityFields()) {
          values[field.name] =
              NotApplying(q, field.name) ? py::none() : NumpyScalar(field.value(q));
        }
        if (q.corrections.computed) {
          for (const QuantityField& field : CorrectionFields()) {
            values[field.name] = NumpyScalar(field.value(q));
          }
        }
        return values;
      },
      "as_dict() -> dict\n\nThe quantities by name (Z, N, q, b, x0, ..., E) as "
      "numpy.longdouble; None for\nthe neutral atom's x0 and r0, which it does not have.");
  extended.def("__repr__",
               [](const Quantities& q) { return "<tfion.Extended " + QuantitiesText(q) + ">"; });
  DefinePickleAndCopies(
      extended, [](const Quantities& q) { return py::make_tuple(kStateLayout, PackQuantities(q)); },
      [](const py::object& state) {
        return UnpackQuantities(StateItems(state, 1, "tfion.Extended")[0]);
      });
}

}  // namespace

void BindIon(py::module_& module) {
  BindExtended(module);
  py::class_<SolvedIon> ion(module, "Ion", kIonDoc);
  for (const QuantityField& field : QuantityFields()) {
    ion.def_property_readonly(
        field.name,
        [value = field.value](const SolvedIon& i) { return Float(value(i.result.quantities)); },
        field.doc);
  }
  for (const QuantityField& field : CorrectionFields()) {
    ion.def_property_readonly(
        field.name,
        [value = field.value](const SolvedIon& i) {
          return CorrectionOrNone(i.result.quantities, value);
        },
        (std::string(field.doc) + " (None when solved without corrections)").c_str());
  }
  ion.def_property_readonly(
         "neutral", [](const SolvedIon& i) { return i.result.quantities.neutral; },
         "True for the neutral atom, N = Z, which has no boundary")
      .def_property_readonly(
          "relative_error", [](const SolvedIon& i) { return RelativeErrors(i.result.quantities); },
          "Estimated bounds on the relative errors of x0, r0, minus_phi_prime_0, Ef,\n"
          "electrons, mean_radius and E, by name (r0 and Ef share that of x0)")
      .def_property_readonly(
          "largest_error",
          [](const SolvedIon& i) { return Float(i.result.quantities.largestError); },
          "The largest relative error estimate (the `error` line of tfion solve)")
      .def_property_readonly(
          "shots", [](const SolvedIon& i) { return i.result.quantities.shots; },
          "Trial boundary radii integrated (1 for the neutral atom)")
      .def_property_readonly(
          "steps", [](const SolvedIon& i) { return i.result.quantities.steps; },
          "Taylor steps of the accepted trial")
      .def_property_readonly(
          "extended", [](const SolvedIon& i) { return i.result.quantities; },
          "The same quantities as numpy.longdouble, the solver's values bit for bit")
      .def("as_dict", &IonDict,
           "as_dict() -> dict\n\nThe quantities by name, as floats, in the order of "
           "`tfion solve --format json`,\nwith neutral, relative_error (a dict), "
           "largest_error, shots and steps. The neutral\natom's x0 and r0 and their errors "
           "are None, as the JSON's null, so json.dumps\ngives valid JSON.")
      .def("__repr__", [](const SolvedIon& i) {
        return "<tfion.Ion " + QuantitiesText(i.result.quantities) + ">";
      });
  DefinePickleAndCopies(ion, &IonState, &IonFromState);
  for (const ProfileMethod& method : kProfileMethods) {
    ion.def(
        method.name,
        [field = method.field](const SolvedIon& i, py::handle x) {
          return EvaluateField(i.result.profile, field, x);
        },
        py::arg("x"),
        (std::string(method.name) + "(x)\n\n" + method.doc + kProfileArgumentDoc).c_str());
  }

  module.def(
      "solve",
      [](py::handle z, py::handle n, bool corrections) {
        const IonNumber zNumber = ReadIonNumber(z, "Z");
        const IonNumber nNumber = ReadIonNumber(n, "N");
        return SolvedIon{SolveOrRaise(zNumber, nNumber, corrections), zNumber, nNumber};
      },
      py::arg("Z"), py::arg("N"), py::arg("corrections") = false, kSolveDoc);
}

}  // namespace tfion::python
