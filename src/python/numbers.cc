// Z and N from Python objects, and NumPy scalars out. A float goes to the
// library as a number to be read as its shortest decimal, so that
// tfion.solve(1, 0.999) solves the ion `tfion solve 1 0.999` solves, not
// the one of the nearest double; a numpy.longdouble goes as its exact value.
#include "python/numbers.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

#include <pybind11/numpy.h>

namespace py = pybind11;

namespace tfion::python {
namespace {

// The significant digits that tell any two x87 extended values apart.
constexpr int kExtendedDigits = 21;
// The bytes of an x87 extended value: the significand and the sign and exponent.
constexpr std::size_t kX87Bytes = 10;

// NumPy's long double must be the library's: the x87 format, 64-bit significand.
static_assert(sizeof(long double) == 16 && __LDBL_MANT_DIG__ == 64,
              "numpy.longdouble is taken to be the x87 80-bit format");

std::string ShortestText(double value) {
  char text[32];
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end.ptr);
}

std::string ExtendedText(long double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*Lg", kExtendedDigits, value);
  return text;
}

}  // namespace

bool IsExtended(py::handle value) {
  const py::dtype extended = py::dtype::of<long double>();
  if (py::isinstance<py::array>(value)) {
    const py::dtype type = py::reinterpret_borrow<py::array>(value).dtype();
    return type.kind() == 'f' && type.itemsize() == extended.itemsize();
  }
  return py::isinstance(value, extended.attr("type"));
}

IonNumber ReadIonNumber(py::handle value, const char* what) {
  PyObject* object = value.ptr();
  if (PyUnicode_Check(object)) return value.cast<std::string>();
  if (PyFloat_Check(object)) return PyFloat_AS_DOUBLE(object);
  if (PyLong_Check(object)) return py::str(value).cast<std::string>();
  // A 0-d array stands for its one element, as NumPy's scalars do.
  if (py::isinstance<py::array>(value) && py::reinterpret_borrow<py::array>(value).ndim() == 0) {
    return ReadIonNumber(value[py::tuple()], what);
  }
  // NumPy's scalars: long double exactly, integers by their digits, other reals as doubles.
  if (py::isinstance(value, py::module_::import("numpy").attr("number"))) {
    if (IsExtended(value)) return IonNumber(*py::array_t<long double>::ensure(value).data());
    const auto number = py::reinterpret_borrow<py::object>(value);
    if (PyIndex_Check(object)) return py::str(py::int_(number)).cast<std::string>();
    if (!py::isinstance(value, py::module_::import("numpy").attr("complexfloating"))) {
      return py::float_(number).cast<double>();
    }
  }
  throw py::type_error(std::string(what) + " must be a real number or a decimal text, not " +
                       py::str(py::type::handle_of(value).attr("__name__")).cast<std::string>());
}

std::string DecimalText(const IonNumber& number) {
  switch (number.kind) {
    case IonNumber::Kind::kDouble:
      return ShortestText(number.number);
    case IonNumber::Kind::kExtended:
      return ExtendedText(number.exact);
    case IonNumber::Kind::kText:
      break;
  }
  return number.text;
}

Number LibraryNumber(const IonNumber& number) {
  switch (number.kind) {
    case IonNumber::Kind::kDouble:
      return ShortestNumber(number.number);
    case IonNumber::Kind::kExtended:
      return number.exact;
    case IonNumber::Kind::kText:
      break;
  }
  return TextNumber(number.text);
}

// The library's request for these Z and N, each number as it came.
static IonRequest IonRequestOf(const IonNumber& z, const IonNumber& n) {
  IonRequest request;
  request.z = LibraryNumber(z);
  request.n = LibraryNumber(n);
  return request;
}

InputCheck ReadIonNumbers(const IonNumber& z, const IonNumber& n, IonInput* ion) noexcept {
  try {
    // The library reads them as the exact decimals they stand for, so that
    // q and 1 - q come from the exact ratios, as the command forms them.
    return ReadIon(IonRequestOf(z, n), ion);
  } catch (const std::bad_alloc&) {
    // The request's texts ran out of memory; ReadIon itself never throws.
    return InputCheck{Status::kOutOfMemory, "out of memory"};
  }
}

IonResult SolveNumbers(const IonNumber& z, const IonNumber& n, bool corrections) noexcept {
  try {
    SolverSettings settings;
    settings.corrections = corrections;
    return Solve(IonRequestOf(z, n), settings);
  } catch (const std::bad_alloc&) {
    // The request's texts ran out of memory; Solve itself never throws.
    IonResult result;
    result.status = Status::kOutOfMemory;
    result.reason = "out of memory";
    return result;
  }
}

void ClearPadding(long double* values, std::size_t count) {
  auto* bytes = reinterpret_cast<unsigned char*>(values);
  for (std::size_t i = 0; i < count; ++i) {
    std::memset(bytes + i * sizeof(long double) + kX87Bytes, 0, sizeof(long double) - kX87Bytes);
  }
}

template <typename Number>
py::object NumpyScalar(Number value) {
  py::array_t<Number> array{std::vector<py::ssize_t>{}};
  *array.mutable_data() = value;
  if constexpr (std::is_same_v<Number, long double>) ClearPadding(array.mutable_data(), 1);
  return array[py::tuple()];
}

template py::object NumpyScalar<long double>(long double value);
template py::object NumpyScalar<float>(float value);

}  // namespace tfion::python
