// One field of a solved ion's profile evaluated on whatever Python gives:
// a float, a NumPy scalar, a list or an array of any shape.
#pragma once

#include <pybind11/pybind11.h>

#include <tfion/profile.h>

namespace tfion::python {

// The field at x, in x's shape: a float for a Python number, a NumPy scalar
// for one, an array of the same shape for a list or an array. Long double
// in gives long double out; anything else is evaluated in double. The GIL
// is released while the library evaluates. ValueError for a negative or
// NaN x, TypeError for one that is no real number (None, a text, a complex
// number), each naming the first such point.
pybind11::object EvaluateField(const Profile& profile, ProfileField field, pybind11::handle x);

}  // namespace tfion::python
