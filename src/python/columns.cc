// The inputs and outputs of the functions over many inputs. An input column
// is read with the GIL held, once, so that the workers read plain C++ values.
#include "python/columns.h"

#include <algorithm>
#include <limits>

#include <pybind11/numpy.h>

namespace py = pybind11;
using namespace pybind11::literals;

namespace tfion::python {

std::vector<IonNumber> ReadColumn(const py::array& values, const char* what) {
  std::vector<IonNumber> column;
  column.reserve(static_cast<std::size_t>(values.size()));
  const char kind = values.dtype().kind();
  if (kind == 'b' || kind == 'i' || kind == 'u' || IsExtended(values)) {
    // Every integer of 64 bits or fewer is exact in the 64-bit significand.
    using Extended = py::array_t<long double, py::array::c_style | py::array::forcecast>;
    const Extended exact = Extended::ensure(values.attr("astype")(py::dtype::of<long double>()));
    column.assign(exact.data(), exact.data() + exact.size());
  } else if (kind == 'f') {
    using Doubles = py::array_t<double, py::array::c_style | py::array::forcecast>;
    const Doubles doubles = Doubles::ensure(values);
    column.assign(doubles.data(), doubles.data() + doubles.size());
  } else {
    // Texts and objects one by one; what is not a number is refused as text.
    for (const py::handle item : values.attr("ravel")()) {
      try {
        column.push_back(ReadIonNumber(item, what));
      } catch (const py::type_error&) {
        column.push_back(py::str(item).cast<std::string>());
      }
    }
  }
  return column;
}

std::size_t Jobs(const py::object& jobs) {
  if (jobs.is_none()) {
    return py::len(py::module_::import("os").attr("sched_getaffinity")(0));
  }
  if (!PyIndex_Check(jobs.ptr())) throw py::type_error("jobs must be a whole number or None");
  const auto wanted = py::int_(jobs).cast<long long>();
  if (wanted < 1) throw py::value_error("jobs must be 1 or more");
  return static_cast<std::size_t>(wanted);
}

unsigned ThreadCount(std::size_t jobs) {
  return static_cast<unsigned>(std::min<std::size_t>(jobs, std::numeric_limits<unsigned>::max()));
}

py::array TextArray(const std::vector<std::string>& texts, const py::object& shape) {
  py::list list;
  for (const std::string& text : texts) list.append(py::str(text));
  return py::module_::import("numpy").attr("array")(list, "dtype"_a = "U").attr("reshape")(shape);
}

py::array StatusArray(const std::vector<Status>& statuses, const py::object& shape) {
  std::vector<std::string> names;
  names.reserve(statuses.size());
  for (const Status status : statuses) names.emplace_back(StatusName(status));
  return TextArray(names, shape);
}

}  // namespace tfion::python
