// The profile over NumPy arrays: the input made contiguous once (a copy only
// when it is not already a C-ordered array of the type), the output a new
// array of the same shape, filled by the library's own loop without the GIL.
// What holds no real number (None, a text, a complex number, a date) is
// refused with TypeError before NumPy could turn it into NaN or a real part.
#include "python/profile_field.h"

#include <string>
#include <type_traits>
#include <vector>

#include <pybind11/numpy.h>

#include "python/numbers.h"

namespace py = pybind11;

namespace tfion::python {
namespace {

// "x[1, 2] = -0.5": where the point at this flat index is, and its value.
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

std::string TypeName(py::handle value) {
  return py::str(py::type::handle_of(value).attr("__name__")).cast<std::string>();
}

// A real number one by one: an int, a float, a NumPy real, anything Python's
// numbers.Real takes (Fraction), or a number with no imaginary part to drop
// (Decimal). None, texts and complex numbers are not.
bool IsRealNumber(py::handle value) {
  const py::module_ numbers = py::module_::import("numbers");
  if (py::isinstance(value, numbers.attr("Real"))) return true;
  return PyNumber_Check(value.ptr()) && !py::isinstance(value, numbers.attr("Complex"));
}

// NumPy's kinds of real numbers: floats, signed and unsigned integers, booleans.
bool IsRealKind(const py::dtype& type) {
  const char kind = type.kind();
  return kind == 'f' || kind == 'i' || kind == 'u' || kind == 'b';
}

// TypeError naming the first point of x that is no real number, if any. An
// array of objects is looked at point by point; an array of another kind
// that is not real fails at its first point. given is what x was made of,
// named itself when x holds it alone.
void RequireReal(const py::array& x, py::handle given) {
  const py::dtype type = x.dtype();
  if (IsRealKind(type)) return;
  const py::object flat = x.attr("reshape")(-1);
  const auto count = static_cast<std::size_t>(x.size());
  for (std::size_t i = 0; i < count; ++i) {
    const py::object point = x.ndim() == 0        ? py::reinterpret_borrow<py::object>(given)
                             : type.kind() == 'O' ? py::object(flat[py::int_(i)])
                                                  : flat.attr("item")(i);
    if (type.kind() == 'O' && IsRealNumber(point)) continue;
    throw py::type_error("x must be a real number, not " + TypeName(point) + ": " +
                         PointText(x, i, point));
  }
  if (type.kind() != 'O') {
    throw py::type_error("x must be real numbers, not an array of " +
                         py::str(py::handle(type)).cast<std::string>());
  }
}

template <typename Number>
py::object EvaluateArray(const Profile& profile, ProfileField field, py::handle given,
                         bool scalar) {
  using Array = py::array_t<Number, py::array::c_style | py::array::forcecast>;
  const Array x = Array::ensure(given);
  if (!x) {
    // ensure() leaves no error set when NumPy refuses the conversion.
    if (PyErr_Occurred()) throw py::error_already_set();
    throw py::type_error("x must be real numbers, not " + TypeName(given));
  }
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

// The field at one Python number (not a NumPy one), as a float.
py::object EvaluatePoint(const Profile& profile, ProfileField field, py::handle x) {
  const double at = PyFloat_AsDouble(x.ptr());
  // An int beyond the range of floats, say: Python's own OverflowError.
  if (at == -1.0 && PyErr_Occurred()) throw py::error_already_set();
  double value = 0.0;
  const ArrayOutcome outcome = profile.Evaluate(field, &at, &value, 1);
  if (outcome.status != Status::kOk) {
    throw py::value_error(std::string(outcome.reason) +
                          ": x = " + py::repr(py::float_(at)).cast<std::string>());
  }
  return py::float_(value);
}

}  // namespace

py::object EvaluateField(const Profile& profile, ProfileField field, py::handle x) {
  // A Python number, the common call in a loop, goes without NumPy.
  if (PyFloat_Check(x.ptr()) || PyLong_Check(x.ptr())) return EvaluatePoint(profile, field, x);
  const py::module_ numpy = py::module_::import("numpy");
  const bool isNumpy = py::isinstance<py::array>(x) || py::isinstance(x, numpy.attr("generic"));
  if (!isNumpy && !PySequence_Check(x.ptr()) && IsRealNumber(x)) {
    return EvaluatePoint(profile, field, x);  // a Fraction, a Decimal
  }
  const bool scalar = !py::isinstance<py::array>(x) && py::isinstance(x, numpy.attr("generic"));
  // A list of long doubles is long double too.
  py::array array = numpy.attr("asarray")(x);
  RequireReal(array, x);
  // Objects become floats here, where Python's own errors (an int beyond
  // the floats' range) reach the caller as they are.
  if (array.dtype().kind() == 'O') array = array.attr("astype")(numpy.attr("float64"));
  if (IsExtended(array)) return EvaluateArray<long double>(profile, field, array, scalar);
  return EvaluateArray<double>(profile, field, array, scalar);
}

}  // namespace tfion::python
