// The loops of the fast paths. Each input is made a contiguous float64 array
// once (NumPy broadcasts and converts), then the states run through the
// library's inner-loop calls with the GIL released, writing straight into
// the output arrays, only those asked for.
#include "python/fast_cells.h"

#include <array>
#include <cmath>
#include <limits>

#include <tfion/cell.h>

#include "python/numbers.h"

namespace py = pybind11;

namespace tfion::python {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One state's inputs as the table reads them; mass NaN when none is given.
struct Inputs {
  double z, size, mass, temperature;
};

// A quantity the table's fast path gives: its value and, where it has one, its bound.
struct Served {
  const char* name;
  double (*value)(const TableState&, const Inputs&);
  double (*error)(const TableState&);  // nullptr: no bound
};

constexpr std::array kServed = {
    Served{"Z", [](const TableState&, const Inputs& in) { return in.z; }, nullptr},
    Served{"A", [](const TableState&, const Inputs& in) { return in.mass; }, nullptr},
    Served{"temperature_eV", [](const TableState&, const Inputs& in) { return in.temperature; },
           nullptr},
    Served{"radius_bohr", [](const TableState& s, const Inputs&) { return s.radius; }, nullptr},
    Served{"mu_hartree", [](const TableState& s, const Inputs&) { return s.mu; },
           [](const TableState& s) { return s.muError; }},
    Served{"zstar", [](const TableState& s, const Inputs&) { return s.zstar; },
           [](const TableState& s) { return s.zstarError; }},
    Served{"pressure_hartree_bohr3", [](const TableState& s, const Inputs&) { return s.pressure; },
           [](const TableState& s) { return s.pressureError; }},
    Served{"energy_hartree", [](const TableState& s, const Inputs&) { return s.energy; },
           [](const TableState& s) { return s.energyError; }},
    Served{"free_energy_hartree", [](const TableState& s, const Inputs&) { return s.freeEnergy; },
           [](const TableState& s) { return s.freeEnergyError; }},
    Served{"entropy_kB", [](const TableState& s, const Inputs&) { return s.entropy; },
           [](const TableState& s) { return s.entropyError; }},
};

const Served* ServedNamed(const std::string& name) {
  for (const Served& served : kServed) {
    if (name == served.name) return &served;
  }
  return nullptr;
}

// A number NumPy holds that a double keeps whole: bools, integers, floats.
bool DoubleKind(const py::array& array) {
  const char kind = array.dtype().kind();
  return (kind == 'b' || kind == 'i' || kind == 'u' || kind == 'f') && !IsExtended(array);
}

}  // namespace

std::optional<DoubleColumns> DoubleInputs(const std::vector<py::object>& inputs) {
  const py::module_ numpy = py::module_::import("numpy");
  py::list arrays;
  for (const py::object& input : inputs) {
    const py::array array = numpy.attr("asarray")(input);
    if (!DoubleKind(array)) return std::nullopt;
    arrays.append(array);
  }
  const py::tuple broadcast = numpy.attr("broadcast_arrays")(*arrays);
  DoubleColumns out;
  out.shape = broadcast[0].attr("shape");
  for (const py::handle array : broadcast) {
    out.columns.push_back(
        py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(array));
  }
  return out;
}

bool TableServes(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (ServedNamed(name) == nullptr) return false;
  }
  return true;
}

py::dict TableMany(const DoubleColumns& inputs, bool byDensity,
                   const std::vector<std::string>& names) {
  const std::size_t count = static_cast<std::size_t>(inputs.columns[0].size());
  const bool massGiven = byDensity || inputs.columns.size() == 4;
  const double* z = inputs.columns[0].data();
  const double* size = inputs.columns[1].data();
  const double* mass = massGiven ? inputs.columns[2].data() : nullptr;
  const double* temperature = inputs.columns.back().data();
  // The outputs, one array per name and per bound.
  std::vector<const Served*> served;
  std::vector<py::array_t<double>> values, errors;
  std::vector<double*> valueData, errorData;
  for (const std::string& name : names) {
    served.push_back(ServedNamed(name));
    values.emplace_back(static_cast<py::ssize_t>(count));
    valueData.push_back(values.back().mutable_data());
    if (served.back()->error != nullptr) {
      errors.emplace_back(static_cast<py::ssize_t>(count));
      errorData.push_back(errors.back().mutable_data());
    } else {
      errorData.push_back(nullptr);
    }
  }
  {
    const py::gil_scoped_release release;
    for (std::size_t i = 0; i < count; ++i) {
      const Inputs in{z[i], size[i], mass != nullptr ? mass[i] : kNaN, temperature[i]};
      const TableState state = byDensity
                                   ? TableCellOfDensity(in.z, in.size, in.mass, in.temperature)
                                   : TableCellOfRadius(in.z, in.size, in.temperature);
      const bool ok = state.status == Status::kOk;
      for (std::size_t k = 0; k < served.size(); ++k) {
        valueData[k][i] = ok ? served[k]->value(state, in) : kNaN;
        if (errorData[k] != nullptr) errorData[k][i] = ok ? served[k]->error(state) : kNaN;
      }
    }
  }
  py::dict out, bounds;
  std::size_t nextError = 0;
  for (std::size_t k = 0; k < served.size(); ++k) {
    out[served[k]->name] = values[k].attr("reshape")(inputs.shape);
    if (errorData[k] != nullptr) {
      bounds[served[k]->name] = errors[nextError++].attr("reshape")(inputs.shape);
    }
  }
  out["error"] = bounds;
  return out;
}

FitFailure MoreFitDoubles(const DoubleColumns& inputs, double* out) {
  const std::size_t count = static_cast<std::size_t>(inputs.columns[0].size());
  const double* z = inputs.columns[0].data();
  const double* density = inputs.columns[1].data();
  const double* mass = inputs.columns[2].data();
  const double* temperature = inputs.columns[3].data();
  FitFailure failure;
  const py::gil_scoped_release release;
  CellRequest request;
  for (std::size_t i = 0; i < count; ++i) {
    // A float is the shortest decimal that prints it, as the general path reads it.
    request.z = ShortestNumber(z[i]);
    request.density = ShortestNumber(density[i]);
    request.molarMass = ShortestNumber(mass[i]);
    request.temperature = ShortestNumber(temperature[i]);
    const MoreFitResult fit = MoreFit(request);
    if (fit.status != Status::kOk) {
      failure = FitFailure{true, i, static_cast<int>(fit.status), fit.reason};
      break;
    }
    out[i] = static_cast<double>(fit.zstar);
  }
  return failure;
}

}  // namespace tfion::python
