// The profile over NumPy arrays: the input made contiguous once (a copy only
// when it is not already a C-ordered array of the type), the output a new
// array of the same shape, filled by the library's own loop without the GIL.
#include "python/profile_field.h"

#include <string>
#include <type_traits>
#include <vector>

#include <pybind11/numpy.h>

#include "python/numbers.h"

namespace py = pybind11;

namespace tfion::python {
namespace {

// "x[1, 2] = -0.5": where the first bad point is, for the ValueError.
std::string PointText(const py::array& x, std::size_t index, const py::object& value) {
  std::string where;
  for (py::ssize_t axis = x.ndim() - 1; axis >= 0; --axis) {
    const auto extent = static_cast<std::size_t>(x.shape(axis));
    const std::string digits = std::to_string(index % extent);
    where = where.empty() ? digits : digits + ", " + where;
    index /= extent;
  }
  const std::string shown = py::repr(value).cast<std::string>();
  return where.empty() ? "x = " + shown : "x[" + where + "] = " + shown;
}

template <typename Number>
py::object EvaluateArray(const Profile& profile, ProfileField field, py::handle given,
                         bool scalar) {
  using Array = py::array_t<Number, py::array::c_style | py::array::forcecast>;
  const Array x = Array::ensure(given);
  if (!x) throw py::error_already_set();
  py::array_t<Number> out{std::vector<py::ssize_t>(x.shape(), x.shape() + x.ndim())};
  const Number* in = x.data();
  Number* values = out.mutable_data();
  const auto count = static_cast<std::size_t>(x.size());
  ArrayOutcome outcome;
  {
    const py::gil_scoped_release release;
    outcome = profile.Evaluate(field, in, values, count);
    if constexpr (std::is_same_v<Number, long double>) ClearPadding(values, count);
  }
  if (outcome.status != Status::kOk) {
    const py::object bad = x.attr("reshape")(-1)[py::int_(outcome.index)];
    throw py::value_error(std::string(outcome.reason) + ": " + PointText(x, outcome.index, bad));
  }
  if (scalar) return out[py::tuple()];
  return out;
}

}  // namespace

py::object EvaluateField(const Profile& profile, ProfileField field, py::handle x) {
  // A Python number, the common call in a loop, goes without NumPy.
  if (PyFloat_Check(x.ptr()) || PyLong_Check(x.ptr())) {
    const double at = x.cast<double>();
    double value = 0.0;
    const ArrayOutcome outcome = profile.Evaluate(field, &at, &value, 1);
    if (outcome.status != Status::kOk) {
      throw py::value_error(std::string(outcome.reason) +
                            ": x = " + py::repr(py::float_(at)).cast<std::string>());
    }
    return py::float_(value);
  }
  const py::module_ numpy = py::module_::import("numpy");
  const bool scalar = !py::isinstance<py::array>(x) && py::isinstance(x, numpy.attr("generic"));
  // A list of long doubles is long double too.
  const py::object array = numpy.attr("asarray")(x);
  if (IsExtended(array)) return EvaluateArray<long double>(profile, field, array, scalar);
  return EvaluateArray<double>(profile, field, array, scalar);
}

}  // namespace tfion::python
