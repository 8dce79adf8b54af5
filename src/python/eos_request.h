// A material's request from Python's arguments, shared by tfion.eos and
// tfion.eos_many: the name a str, the reference density and bulk modulus
// numbers read as the command reads its options (None: the built-in), and
// whether the bonding correction is on.
#pragma once

#include <pybind11/pybind11.h>

#include <tfion/eos.h>

namespace tfion::python {

// TypeError for a material that is not a str or a number that is none.
MaterialRequest MaterialOf(const pybind11::handle& material,
                           const pybind11::handle& referenceDensity,
                           const pybind11::handle& bulkModulus, bool bonding);

}  // namespace tfion::python
