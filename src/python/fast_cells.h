// The fast paths of tfion.cell_many and tfion.more_fit: inputs that are all
// NumPy numbers (or Python ints and floats) broadcast into float64 arrays
// and run through one loop without the GIL, with no Python object and no
// text made per state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

namespace tfion::python {

// The inputs broadcast against each other as float64 arrays in C order, in
// the order given; nullopt when one is no number NumPy holds as a double
// exactly enough for the fast path (a text, an object, a long double).
struct DoubleColumns {
  std::vector<pybind11::array_t<double>> columns;
  pybind11::object shape;
};
std::optional<DoubleColumns> DoubleInputs(const std::vector<pybind11::object>& inputs);

// True when the table's fast path gives every one of the quantities named.
bool TableServes(const std::vector<std::string>& names);

// cell_many(..., method="table", quantities=names) over double inputs
// (Z, the density or the radius, the mass or None, T): only the arrays
// named, with the bounds of those that have one under "error"; NaN for a
// state the table refuses.
pybind11::dict TableMany(const DoubleColumns& inputs, bool byDensity,
                         const std::vector<std::string>& names);

// more_fit over double inputs (Z, the density, the mass, T), each read as
// the shortest decimal that prints it, as the general path reads a float;
// the status, reason and index of the first refused state, or kOk.
struct FitFailure {
  bool failed = false;
  std::size_t index = 0;
  int status = 0;
  std::string reason;
};
FitFailure MoreFitDoubles(const DoubleColumns& inputs, double* out);

}  // namespace tfion::python
