// tfion.write_sesame: the library's SESAME tables of a material written by
// the command's own writer, the file whole or not at all. The GIL is
// released while the states are solved.
#include <string>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <tfion/sesame.h>
#include <tfion/version.h>

#include "files/host_file_system.h"
#include "platform/system_clock.h"
#include "python/bindings.h"
#include "python/columns.h"
#include "python/eos_request.h"
#include "python/errors.h"
#include "writers/atomic_file.h"
#include "writers/sesame_text.h"

namespace py = pybind11;

namespace tfion::python {
namespace {

constexpr const char* kWriteSesameDoc =
    "write_sesame(path, material, density=None, temperature=None, material_id=None, "
    "jobs=None, reference_density=None, bulk_modulus=None, bonding=True, maxwell=False, "
    "double_words=False, replace=True) -> int"
    R"(

Writes a SESAME text file of the material, as `tfion eos MATERIAL --sesame
FILE` does: the tables 101 (the model and its parameters), 201, 301, 303,
304, 305, 306 and 601 on one grid. density (g/cm^3) and temperature (eV)
are rising sequences of at least 4 values (4 above 0 for the temperature);
None takes the default grid (1e-6 to 1e4 g/cm^3, 8 a decade, through rho0;
T = 0 and 1e-3 to 1e5 eV, 8 a decade). material_id: the table number
(1 to 999999; None: 1000 times the mean Z). jobs as for tfion.eos_many.
double_words writes 22-character words (16 digits) instead of 15 (9 digits).
replace=False refuses an existing file. material and the model's options
as for tfion.eos; maxwell applies the Maxwell construction.

Returns the material number written. Raises ValueError for bad input (as
tfion.eos, a grid too short or not rising, a material number out of range),
OSError for a file that cannot be written (nothing is then left behind),
tfion.NoSolutionError for a state not solved, with the library's reason.)";

std::vector<long double> Axis(const py::object& values) {
  std::vector<long double> axis;
  if (values.is_none()) return axis;
  const auto array = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(values);
  if (!array || array.ndim() != 1) throw py::type_error("a grid is a sequence of numbers");
  for (py::ssize_t i = 0; i < array.shape(0); ++i)
    axis.push_back(static_cast<long double>(array.at(i)));
  return axis;
}

[[noreturn]] void RaiseOsError(const std::string& message) {
  PyErr_SetString(PyExc_OSError, message.c_str());
  throw py::error_already_set();
}

}  // namespace

void BindSesame(py::module_& module) {
  module.def(
      "write_sesame",
      [](const py::object& pathLike, const py::object& material, const py::object& density,
         const py::object& temperature, const py::object& materialId, const py::object& jobs,
         const py::object& referenceDensity, const py::object& bulkModulus, bool bonding,
         bool maxwell, bool doubleWords, bool replace) {
        const std::string path =
            py::module_::import("os").attr("fspath")(pathLike).cast<std::string>();
        SesameRequest request;
        request.material = MaterialOf(material, referenceDensity, bulkModulus, bonding);
        request.material.maxwell = maxwell;
        request.densities = Axis(density);
        request.temperatures = Axis(temperature);
        request.threads = ThreadCount(Jobs(jobs));
        SesameLayout layout;
        if (!materialId.is_none()) {
          const long long id = materialId.cast<long long>();
          if (id < 1 || id > 999999) throw py::value_error("material_id must be 1 to 999999");
          layout.materialId = static_cast<std::uint64_t>(id);
        }
        HostFileSystem files;
        const AtomicWriteResult writable = CheckWritable(files, path, replace);
        if (writable.status != AtomicWriteResult::Status::kWritten) RaiseOsError(writable.message);
        SesameTables tables;
        {
          const py::gil_scoped_release release;
          tables = BuildSesameTables(request);
        }
        if (tables.status != Status::kOk) RaiseFor(tables.status, tables.reason);
        if (materialId.is_none()) layout.materialId = DefaultSesameMaterialId(tables);
        SystemClock clock;
        layout.date = SesameDate(clock.Now());
        layout.doubleWords = doubleWords;
        layout.libraryVersion = TFION_VERSION_STRING;
        const SesameText text = FormatSesame(tables, layout);
        if (!text.error.empty()) throw py::value_error(text.error);
        const AtomicWriteResult written = WriteFileAtomically(files, path, text.text, replace);
        if (written.status != AtomicWriteResult::Status::kWritten) RaiseOsError(written.message);
        return layout.materialId;
      },
      py::arg("path"), py::arg("material"), py::arg("density") = py::none(),
      py::arg("temperature") = py::none(), py::arg("material_id") = py::none(),
      py::arg("jobs") = py::none(), py::arg("reference_density") = py::none(),
      py::arg("bulk_modulus") = py::none(), py::arg("bonding") = true, py::arg("maxwell") = false,
      py::arg("double_words") = false, py::arg("replace") = true, kWriteSesameDoc);
}

}  // namespace tfion::python
