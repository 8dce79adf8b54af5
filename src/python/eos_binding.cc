// tfion.eos and the state it returns, tfion.Eos: the library's EosState, its
// quantities as floats (None where one does not apply), its parts as dicts
// of the electron, ion and bonding parts. Values are read from the state
// when asked for; a state pickles and copies with every value bit for bit.
#include <cmath>
#include <cstdio>
#include <string>

#include <pybind11/pybind11.h>

#include <tfion/eos.h>

#include "python/bindings.h"
#include "python/eos_request.h"
#include "python/eos_table.h"
#include "python/errors.h"
#include "python/numbers.h"
#include "python/result_copies.h"
#include "python/result_state.h"

namespace py = pybind11;

namespace tfion::python {
namespace {

// The signature is the docstring's first line, which the stub's test reads.
constexpr const char* kEosDoc =
    "eos(material, density, temperature, reference_density=None, bulk_modulus=None, "
    "bonding=True) -> Eos"
    R"(

The equation of state of a material at one state, as `tfion eos` gives it:
the Thomas-Fermi electrons of each species in its cell, the Cowan model of
the ions, and a bonding (cold-curve) correction fitted so that the cold
material has P = 0 and the bulk modulus B0 at its reference density rho0.
material is an element ("Al", "13") or a formula ("CH", "H2O", "C1H1.38";
D and T are hydrogen's isotopes); the species of a formula share the
temperature and the total pressure, their volumes adding up. density is in
g/cm^3, temperature in eV (0 allowed); reference_density (g/cm^3) and
bulk_modulus (GPa, isothermal) give or override the built-in values;
bonding=False leaves the correction out (then the energy is measured from
the cold isolated atoms, otherwise from the cold material at rho0).

The numbers may be ints, floats, decimal texts ("2.7") or NumPy numbers,
read as the command reads its options.

Returns an Eos: the quantities under the keys of `tfion eos --format json`
(pressure_GPa, energy_MJ_kg, cv_MJ_kg_K, sound_speed_km_s, ...), the parts
as dicts {"electron", "ion", "bonding"}.

Raises ValueError for bad input (an unknown material, a count <= 0, a
density <= 0, T < 0, NaN or infinity, a bonding correction without the
reference values it needs or that cannot be fitted) with the library's
reason, TypeError for a material that is not a str, and
tfion.NoSolutionError for a state the method cannot solve. The GIL is
released while it solves.)";

constexpr const char* kEosClassDoc =
    R"(A state of a material's equation of state, made by tfion.eos.

Its quantities are under the keys of `tfion eos --format json`: material,
Z, A (mean per atom), density_g_cm3, temperature_eV, temperature_K,
pressure_GPa, energy_MJ_kg, free_energy_MJ_kg, entropy_MJ_kg_K, their parts
pressure_parts_GPa, energy_parts_MJ_kg, free_energy_parts_MJ_kg and
entropy_parts_MJ_kg_K (dicts of the electron, ion and bonding parts, which
add up to the total), cv_MJ_kg_K, dp_dt_GPa_K, dp_drho_GPa_cm3_g,
sound_speed_km_s (None where it is not real), gruneisen (None at T = 0),
zstar, phase ("solid", "fluid" or "two-phase") and relative_error. An Eos
never changes; it pickles and copies with every value kept bit for bit.)";

py::object FloatOrNone(long double value) {
  if (std::isnan(value)) return py::none();
  return py::float_(static_cast<double>(value));
}

py::dict PartsDict(const EosParts& parts) {
  py::dict out;
  for (int k = 0; k < 3; ++k) out[kPartNames[k]] = FloatOrNone(PartOf(parts, k));
  return out;
}

py::object FieldValue(const EosField& field, const EosState& s) {
  if (field.value) return FloatOrNone(field.value(s));
  if (field.parts) return PartsDict(field.parts(s));
  if (std::string(field.name) == "material") return py::str(s.material);
  return py::str(PhaseName(s.phase));
}

py::dict EosDict(const EosState& s) {
  py::dict values;
  for (const EosField& field : EosFields()) values[field.name] = FieldValue(field, s);
  return values;
}

std::string StateText(const EosState& s) {
  char text[320];
  std::snprintf(text, sizeof text, "%s rho=%.16Lg g/cm3 T=%.16Lg eV P=%.16Lg GPa E=%.16Lg MJ/kg %s",
                s.material.c_str(), s.density, s.temperatureEv, s.pressure, s.energy,
                PhaseName(s.phase));
  return text;
}

}  // namespace

void BindEos(py::module_& module) {
  py::class_<EosState> eos(module, "Eos", kEosClassDoc);
  for (const EosField& field : EosFields()) {
    eos.def_property_readonly(
        field.name, [&field](const EosState& s) { return FieldValue(field, s); }, field.doc);
  }
  eos.def("as_dict", &EosDict,
          "as_dict() -> dict\n\nThe quantities by name, the keys of `tfion eos --format json` "
          "in their order,\nthe parts as dicts, None where a value does not apply.")
      .def("__repr__", [](const EosState& s) { return "<tfion.Eos " + StateText(s) + ">"; });
  DefinePickleAndCopies(
      eos, [](const EosState& s) { return py::make_tuple(kStateLayout, PackEos(s)); },
      [](const py::object& state) { return UnpackEos(StateItems(state, 1, "tfion.Eos")[0]); });

  module.def(
      "eos",
      [](const py::object& material, const py::object& density, const py::object& temperature,
         const py::object& referenceDensity, const py::object& bulkModulus, bool bonding) {
        EosRequest request;
        request.material = MaterialOf(material, referenceDensity, bulkModulus, bonding);
        request.density = LibraryNumber(ReadIonNumber(density, "density"));
        request.temperature = LibraryNumber(ReadIonNumber(temperature, "temperature"));
        EosState state;
        {
          const py::gil_scoped_release release;
          state = SolveEos(request);
        }
        if (state.status != Status::kOk) RaiseFor(state.status, state.reason);
        return state;
      },
      py::arg("material"), py::arg("density"), py::arg("temperature"),
      py::arg("reference_density") = py::none(), py::arg("bulk_modulus") = py::none(),
      py::arg("bonding") = true, kEosDoc);
}

}  // namespace tfion::python
