// tfion.eos_many: many states of one material at once, the density and the
// temperature broadcast as NumPy broadcasts them, solved by the library's
// SolveEosMany without the GIL (the material made ready once), each state's
// values written at its own index as it comes; a bad or unreachable state
// gets NaN and a status of its own while the others go on.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <tfion/eos.h>
#include <tfion/many.h>

#include "python/bindings.h"
#include "python/columns.h"
#include "python/eos_request.h"
#include "python/eos_table.h"
#include "python/numbers.h"

namespace py = pybind11;

namespace tfion::python {
namespace {

// The signature is the docstring's first line, which the stub's test reads.
constexpr const char* kEosManyDoc =
    "eos_many(material, density, temperature, *, reference_density=None, bulk_modulus=None, "
    "bonding=True, jobs=None) -> dict"
    R"(

Solves many states of one material, as tfion.eos solves each: density and
temperature are arrays (or lists, or numbers) broadcast against each other
as NumPy broadcasts them. The material is made ready once (its bonding
correction fitted); the states are solved on `jobs` threads (None: the cores
this process may run on) with the GIL released.

Returns a dict of NumPy arrays of the broadcast shape, in input order:
  Z, A, density_g_cm3, temperature_eV, temperature_K, pressure_GPa,
  energy_MJ_kg, free_energy_MJ_kg, entropy_MJ_kg_K, cv_MJ_kg_K,
  dp_dt_GPa_K, dp_drho_GPa_cm3_g, sound_speed_km_s, gruneisen, zstar,
  relative_error
      float64 (see tfion.Eos); NaN for a state not solved, a sound speed
      that is not real and the Grueneisen coefficient at T = 0
  pressure_parts_GPa, energy_parts_MJ_kg, free_energy_parts_MJ_kg,
  entropy_parts_MJ_kg_K
      dicts of float64 arrays: "electron", "ion", "bonding"
  material  the material's name, as read (str)
  phase   str: "solid", "fluid" or "two-phase" ("" for a state not solved)
  status  str: "ok", "bad input", "no solution" or "out of memory"
  reason  str: why, when the status is not "ok"; "" when it is
ValueError when the inputs do not broadcast or jobs is below 1; TypeError
for a material that is not a str.)";

// The arrays the run fills, one element per state, with raw pointers taken
// while the GIL is held; each state is written once, on the calling thread.
struct EosResults {
  explicit EosResults(std::size_t count) {
    const auto n = static_cast<py::ssize_t>(count);
    for (const EosField& field : EosFields()) {
      if (field.value) {
        values.emplace_back(n);
        data.push_back(values.back().mutable_data());
      } else if (field.parts) {
        for (int k = 0; k < 3; ++k) {
          values.emplace_back(n);
          data.push_back(values.back().mutable_data());
        }
      }
    }
    phase.resize(count);
    status.resize(count);
    reason.resize(count);
  }

  void Store(std::size_t i, const EosState& s) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const bool ok = s.status == Status::kOk;
    std::size_t column = 0;
    for (const EosField& field : EosFields()) {
      if (field.value) {
        data[column++][i] = ok ? static_cast<double>(field.value(s)) : kNaN;
      } else if (field.parts) {
        for (int k = 0; k < 3; ++k) {
          data[column++][i] = ok ? static_cast<double>(PartOf(field.parts(s), k)) : kNaN;
        }
      }
    }
    if (ok && material.empty()) material = s.material;
    phase[i] = ok ? PhaseName(s.phase) : "";
    status[i] = s.status;
    reason[i] = s.reason;
  }

  std::vector<py::array_t<double>> values;  // the numbers, then each part, in table order
  std::vector<double*> data;
  std::string material;
  std::vector<std::string> phase;
  std::vector<Status> status;
  std::vector<std::string> reason;
};

py::dict EosMany(const MaterialRequest& material, const py::object& density,
                 const py::object& temperature, std::size_t jobs) {
  const py::module_ numpy = py::module_::import("numpy");
  const py::tuple broadcast = numpy.attr("broadcast_arrays")(numpy.attr("asarray")(density),
                                                             numpy.attr("asarray")(temperature));
  const py::object shape = broadcast[0].attr("shape");
  const std::vector<IonNumber> densities = ReadColumn(broadcast[0], "density");
  const std::vector<IonNumber> temperatures = ReadColumn(broadcast[1], "temperature");
  const std::size_t count = densities.size();
  EosResults results(count);
  {
    const py::gil_scoped_release release;
    std::vector<EosManyInput> requests(count);
    for (std::size_t i = 0; i < count; ++i) {
      requests[i].material = material;
      requests[i].density = LibraryNumber(densities[i]);
      requests[i].temperature = LibraryNumber(temperatures[i]);
    }
    SolveEosMany(requests,
                 [&](std::size_t k, EosState&& state) {
                   results.Store(k, state);
                   return true;
                 },
                 {.threads = ThreadCount(jobs)});
  }
  py::dict out;
  std::size_t column = 0;
  for (const EosField& field : EosFields()) {
    const std::string name = field.name;
    if (field.value) {
      out[field.name] = results.values[column++].attr("reshape")(shape);
    } else if (field.parts) {
      py::dict parts;
      for (int k = 0; k < 3; ++k) {
        parts[kPartNames[k]] = results.values[column++].attr("reshape")(shape);
      }
      out[field.name] = parts;
    } else if (name == "material") {
      out["material"] = results.material.empty() ? material.name : results.material;
    } else {
      out["phase"] = TextArray(results.phase, shape);
    }
  }
  out["status"] = StatusArray(results.status, shape);
  out["reason"] = TextArray(results.reason, shape);
  return out;
}

}  // namespace

void BindEosMany(py::module_& module) {
  module.def(
      "eos_many",
      [](const py::object& material, const py::object& density, const py::object& temperature,
         const py::object& referenceDensity, const py::object& bulkModulus, bool bonding,
         const py::object& jobs) {
        const MaterialRequest request =
            MaterialOf(material, referenceDensity, bulkModulus, bonding);
        return EosMany(request, density, temperature, Jobs(jobs));
      },
      py::arg("material"), py::arg("density"), py::arg("temperature"), py::kw_only(),
      py::arg("reference_density") = py::none(), py::arg("bulk_modulus") = py::none(),
      py::arg("bonding") = true, py::arg("jobs") = py::none(), kEosManyDoc);
}

}  // namespace tfion::python
