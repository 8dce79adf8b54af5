// Python's numbers in and out. Z and N arrive as floats, ints, decimal texts
// or NumPy scalars and are read as the command line reads them; extended
// results leave as numpy.longdouble holding the library's bits, since NumPy's
// long double on x86-64 is the same x87 80-bit format.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include <pybind11/pybind11.h>

#include <tfion/ion.h>
#include <tfion/request.h>

namespace tfion::python {

// A number as given (an ion's Z or N, a cell's Z, size or T): a double (read
// as the shortest decimal that prints it, so 0.999 is the decimal 0.999), an
// exact extended value, or decimal text.
// Implicit from each of the three, so that columns of them fill from arrays.
struct IonNumber {
  enum class Kind { kDouble, kExtended, kText };
  IonNumber(double value) : kind(Kind::kDouble), number(value) {}
  IonNumber(long double value) : kind(Kind::kExtended), exact(value) {}
  IonNumber(std::string value) : kind(Kind::kText), text(std::move(value)) {}

  Kind kind;
  double number = 0.0;
  long double exact = 0.0L;
  std::string text;
};

// The number a Python object gives: str is text, float a double, int its
// digits, numpy.longdouble its exact value, other NumPy numbers a double or
// digits. TypeError for anything else (complex numbers too); what names the argument ("Z").
IonNumber ReadIonNumber(pybind11::handle value, const char* what);

// The number in the library's form: a double, an extended value or a text,
// each as it came.
Number LibraryNumber(const IonNumber& number);

// The decimal text of a number, which reads back to the same value.
std::string DecimalText(const IonNumber& number);

// The ion of these Z and N, read as the command line reads its arguments:
// kOk with ion set, or kBadInput and the command line's reason ("N is not
// a number: 'x'"), or kOutOfMemory. Never throws; needs no GIL.
InputCheck ReadIonNumbers(const IonNumber& z, const IonNumber& n, IonInput* ion) noexcept;

// The ion of these Z and N solved, as Solve gives it; a text that is not a
// number is kBadInput with the command line's reason ("N is not a number:
// 'x'"). Never throws; needs no GIL, so threads call it side by side.
// With `corrections`, the corrections of the energy too.
IonResult SolveNumbers(const IonNumber& z, const IonNumber& n, bool corrections = false) noexcept;

// True when the object is a NumPy long double, scalar or array.
bool IsExtended(pybind11::handle value);

// Sets the bytes of each long double that hold none of its value (the six
// after the ten of the x87 format) to zero, so that equal values have equal
// bytes in NumPy's arrays too (tobytes, hashing).
void ClearPadding(long double* values, std::size_t count);

// A NumPy scalar of the type (numpy.longdouble, numpy.float32) holding the value's bits.
template <typename Number>
pybind11::object NumpyScalar(Number value);

}  // namespace tfion::python
