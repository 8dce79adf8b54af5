// tfion.hugoniot and tfion.critical_point: the library's Hugoniot as NumPy
// arrays under the command's column names, and the critical point as a
// dict under the command's JSON keys. The GIL is released while they solve.
#include <string>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <tfion/hugoniot.h>

#include "python/bindings.h"
#include "python/eos_request.h"
#include "python/errors.h"
#include "python/numbers.h"

namespace py = pybind11;

namespace tfion::python {
namespace {

// Each signature is its docstring's first line, which the stub's test reads.
constexpr const char* kHugoniotDoc =
    "hugoniot(material, initial_density=None, initial_temperature=None, pressure_max=None, "
    "pressure_min=None, points=100, reference_density=None, bulk_modulus=None, bonding=True) "
    "-> dict"
    R"(

The shock Hugoniot of a material, as `tfion eos MATERIAL --hugoniot` gives
it: the states a single shock reaches from the initial state at rest,
solved from the Rankine-Hugoniot relations. The start is the reference
density rho0 at 293 K unless initial_density (g/cm^3; below rho0 a porous
start, above it the compressed state there) or initial_temperature (eV)
say otherwise; the points' P - P0 run evenly in the logarithm from
pressure_min (GPa; None: 1e-6 of the span) to pressure_max (GPa; None:
1e5). material and the model's options as for tfion.eos.

Returns a dict of float64 arrays, one value a point: density_g_cm3,
compression (rho / initial density), temperature_eV, pressure_GPa,
energy_MJ_kg, us_km_s and up_km_s (the shock and particle speeds); and the
start as floats: initial_density_g_cm3, initial_temperature_eV,
initial_pressure_GPa, initial_energy_MJ_kg; and material.

Raises ValueError for bad input (as tfion.eos, and a pressure maximum not
above the initial pressure) and tfion.NoSolutionError for a pressure the
Hugoniot cannot reach, with the library's reason.)";

constexpr const char* kCriticalDoc =
    "critical_point(material, reference_density=None, bulk_modulus=None, bonding=True) -> dict"
    R"(

The critical point of the material's liquid-vapour region, to 1e-6 relative,
as `tfion eos MATERIAL --critical-point --format json` gives it: a dict with
material, critical_density_g_cm3, critical_temperature_eV,
critical_temperature_K and critical_pressure_GPa. Raises ValueError for bad
input and tfion.NoSolutionError where no isotherm has a van der Waals loop
(as with bonding=False).)";

std::optional<Number> OptionalNumber(const py::object& value, const char* name) {
  if (value.is_none()) return std::nullopt;
  return LibraryNumber(ReadIonNumber(value, name));
}

py::array_t<double> Column(const Hugoniot& h, long double HugoniotState::*field) {
  py::array_t<double> column(static_cast<py::ssize_t>(h.points.size()));
  auto out = column.mutable_unchecked<1>();
  for (std::size_t i = 0; i < h.points.size(); ++i) {
    out(static_cast<py::ssize_t>(i)) = static_cast<double>(h.points[i].*field);
  }
  return column;
}

py::dict HugoniotDict(const Hugoniot& h) {
  py::dict out;
  out["density_g_cm3"] = Column(h, &HugoniotState::density);
  out["compression"] = Column(h, &HugoniotState::compression);
  out["temperature_eV"] = Column(h, &HugoniotState::temperatureEv);
  out["pressure_GPa"] = Column(h, &HugoniotState::pressure);
  out["energy_MJ_kg"] = Column(h, &HugoniotState::energy);
  out["us_km_s"] = Column(h, &HugoniotState::shockSpeed);
  out["up_km_s"] = Column(h, &HugoniotState::particleSpeed);
  out["initial_density_g_cm3"] = static_cast<double>(h.initialDensity);
  out["initial_temperature_eV"] = static_cast<double>(h.initialTemperatureEv);
  out["initial_pressure_GPa"] = static_cast<double>(h.initialPressure);
  out["initial_energy_MJ_kg"] = static_cast<double>(h.initialEnergy);
  out["material"] = h.material;
  return out;
}

}  // namespace

void BindHugoniot(py::module_& module) {
  module.def(
      "hugoniot",
      [](const py::object& material, const py::object& initialDensity,
         const py::object& initialTemperature, const py::object& pressureMax,
         const py::object& pressureMin, int points, const py::object& referenceDensity,
         const py::object& bulkModulus, bool bonding) {
        HugoniotRequest request;
        request.material = MaterialOf(material, referenceDensity, bulkModulus, bonding);
        request.initialDensity = OptionalNumber(initialDensity, "initial_density");
        request.initialTemperature = OptionalNumber(initialTemperature, "initial_temperature");
        request.pressureMax = OptionalNumber(pressureMax, "pressure_max");
        request.pressureMin = OptionalNumber(pressureMin, "pressure_min");
        request.points = points;
        HugoniotNames names;
        names.initialDensity = "initial_density";
        names.initialTemperature = "initial_temperature";
        names.pressureMax = "pressure_max";
        names.pressureMin = "pressure_min";
        names.points = "points";
        Hugoniot h;
        {
          const py::gil_scoped_release release;
          h = SolveHugoniot(request, names);
        }
        if (h.status != Status::kOk) RaiseFor(h.status, h.reason);
        return HugoniotDict(h);
      },
      py::arg("material"), py::arg("initial_density") = py::none(),
      py::arg("initial_temperature") = py::none(), py::arg("pressure_max") = py::none(),
      py::arg("pressure_min") = py::none(), py::arg("points") = 100,
      py::arg("reference_density") = py::none(), py::arg("bulk_modulus") = py::none(),
      py::arg("bonding") = true, kHugoniotDoc);
  module.def(
      "critical_point",
      [](const py::object& material, const py::object& referenceDensity,
         const py::object& bulkModulus, bool bonding) {
        const MaterialRequest request =
            MaterialOf(material, referenceDensity, bulkModulus, bonding);
        CriticalPoint c;
        {
          const py::gil_scoped_release release;
          c = SolveCriticalPoint(request);
        }
        if (c.status != Status::kOk) RaiseFor(c.status, c.reason);
        py::dict out;
        out["material"] = c.material;
        out["critical_density_g_cm3"] = static_cast<double>(c.density);
        out["critical_temperature_eV"] = static_cast<double>(c.temperatureEv);
        out["critical_temperature_K"] = static_cast<double>(c.temperatureK);
        out["critical_pressure_GPa"] = static_cast<double>(c.pressure);
        return out;
      },
      py::arg("material"), py::arg("reference_density") = py::none(),
      py::arg("bulk_modulus") = py::none(), py::arg("bonding") = true, kCriticalDoc);
}

}  // namespace tfion::python
