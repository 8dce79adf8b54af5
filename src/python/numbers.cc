// Z and N from Python objects, and NumPy scalars out. A float goes to the
// library as its shortest decimal text, so that tfion.solve(1, 0.999) solves
// the ion `tfion solve 1 0.999` solves, not the one of the nearest double.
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

// The value read from the number, or the reason why it is not one.
std::string ReadNumber(const IonNumber& number, bool isZ, long double* value) {
  switch (number.kind) {
    case IonNumber::Kind::kDouble:
      // The shortest text of a double always reads.
      ReadDecimal(ShortestText(number.number), value);
      return "";
    case IonNumber::Kind::kExtended:
      *value = number.exact;
      return "";
    case IonNumber::Kind::kText:
      break;
  }
  const std::string& text = number.text;
  if (ReadDecimal(text, value).status == Status::kOk) return "";
  // The refusal names Z or N as the command line names it.
  IonInput unused;
  return isZ ? ReadIonInput(text, "1", &unused).reason : ReadIonInput("1", text, &unused).reason;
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

InputCheck ReadIonNumbers(const IonNumber& z, const IonNumber& n, IonInput* ion) noexcept {
  InputCheck read;
  read.status = Status::kBadInput;
  try {
    for (const bool isZ : {true, false}) {
      read.reason = ReadNumber(isZ ? z : n, isZ, isZ ? &ion->z : &ion->n);
      if (!read.reason.empty()) return read;
    }
    // Read as the exact decimals they stand for, so that q and 1 - q come
    // from the exact ratios, as the command forms them.
    return ReadIonInput(DecimalText(z), DecimalText(n), ion);
  } catch (const std::bad_alloc&) {
    // The texts of the reading ran out of memory.
    read = InputCheck();
    read.status = Status::kOutOfMemory;
    read.reason = "out of memory";
    return read;
  }
}

IonResult SolveNumbers(const IonNumber& z, const IonNumber& n) noexcept {
  IonInput ion;
  const InputCheck read = ReadIonNumbers(z, n, &ion);
  if (read.status == Status::kOk) return Solve(ion);  // never throws
  IonResult result;
  result.status = read.status;
  try {
    result.reason = read.reason;
  } catch (const std::bad_alloc&) {
    result.status = Status::kOutOfMemory;
    result.reason = "out of memory";
  }
  return result;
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
