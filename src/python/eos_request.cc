// The numbers go through the module's one reader (numbers.h), so "2.7", 2.7
// and numpy.float64(2.7) are the same request as the command's "2.7".
#include "python/eos_request.h"

#include <string>

#include "python/numbers.h"

namespace py = pybind11;

namespace tfion::python {

MaterialRequest MaterialOf(const py::handle& material, const py::handle& referenceDensity,
                           const py::handle& bulkModulus, bool bonding) {
  if (!py::isinstance<py::str>(material)) {
    throw py::type_error(
        "material must be a str (an element or a formula), not " +
        py::str(py::type::handle_of(material).attr("__name__")).cast<std::string>());
  }
  MaterialRequest request;
  request.name = material.cast<std::string>();
  if (!referenceDensity.is_none()) {
    request.referenceDensity = LibraryNumber(ReadIonNumber(referenceDensity, "reference_density"));
  }
  if (!bulkModulus.is_none()) {
    request.bulkModulus = LibraryNumber(ReadIonNumber(bulkModulus, "bulk_modulus"));
  }
  request.bonding = bonding;
  return request;
}

}  // namespace tfion::python
