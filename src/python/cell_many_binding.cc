// tfion.cell_many and tfion.more_fit: many cells at once, their inputs
// broadcast as NumPy broadcasts them. cell_many solves the states with the
// library's SolveMany without the GIL, writing each one's values at its own
// index as it comes; a bad or unreachable state gets NaN and a status of its
// own while the others go on. more_fit
// gives the fit alone, which costs a few powers a state.
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <tfion/cell.h>
#include <tfion/many.h>

#include "python/bindings.h"
#include "python/cell_numbers.h"
#include "python/cell_table.h"
#include "python/columns.h"
#include "python/errors.h"
#include "python/numbers.h"

namespace py = pybind11;

namespace tfion::python {
namespace {

// The signature is the docstring's first line, which the stub's test reads.
constexpr const char* kCellManyDoc =
    "cell_many(Z, density=None, mass=None, radius=None, temperature=0.0, *, jobs=None, "
    "extended=False, corrections=False) -> dict"
    R"(

Solves many cells, as tfion.cell solves each: Z, density (or radius), mass
and temperature are arrays (or lists, or numbers) broadcast against each
other as NumPy broadcasts them; give density with mass, or radius (with or
without mass), as to tfion.cell. The states are solved on `jobs` threads
(None: the cores this process may run on) with the GIL released.

Returns a dict of NumPy arrays of the broadcast shape, in input order:
  Z, A, density_g_cm3, temperature_eV, temperature_hartree, radius_bohr, b,
  x0, mu_hartree, zstar, zstar_more_fit, pressure_hartree_bohr3,
  pressure_GPa, kinetic_energy_hartree, potential_energy_hartree,
  energy_hartree, free_energy_hartree, entropy_kB, electrons, relative_error
      the quantities (see tfion.Cell), float64, or numpy.longdouble with
      extended=True (the library's values bit for bit); NaN where a value
      does not apply (A, the density and the fit without a mass)
  error   a dict of float64 arrays: the absolute error bounds of mu_hartree,
          zstar, pressure_hartree_bohr3, pressure_GPa, energy_hartree,
          free_energy_hartree, entropy_kB and electrons
  shots   int32
  delta_mu_hartree .. delta_entropy_kB, corrected_mu_hartree ..
  corrected_entropy_kB, warning
      with corrections=True only: the quantum and exchange correction's
      shifts and corrected totals (see tfion.cell; their error bounds in
      error under the same names) and its warning, "" where it is small
  status  str: "ok", "bad input", "no solution" or "out of memory"
  reason  str: why, when the status is not "ok"; "" when it is
A bad or unreachable state does not stop the others: its quantities and
errors are NaN, shots is 0, and its status and reason say why (the reasons
of tfion.cell). ValueError when the size is given twice or not at all, the
inputs do not broadcast, or jobs is below 1.)";

constexpr const char* kMoreFitDoc =
    R"(more_fit(Z, density, mass, temperature=0.0, *, extended=False) -> float | numpy.ndarray

More's fit of the mean ionisation Z* of the Thomas-Fermi cell (R. M. More's,
from the QEOS paper of More, Warren, Young and Zimmerman, 1988), as
`tfion cell` prints it beside the model's Z*, without solving the model:
Z, the mass density (g/cm^3), the molar mass (g/mol) and the temperature
(eV), each a number or an array, broadcast as NumPy broadcasts them and read
as tfion.cell reads them. With R = rho / (A Z), T0 = T / Z^(4/3) and
Tf = T0 / (1 + T0):
  a = a1 T0^a2 + a3 T0^a4,  b = -exp(b0 + b1 Tf + b2 Tf^7),  c = c1 Tf + c2
  Q1 = a R^b,  Q = (R^c + Q1^c)^(1/c),  x = alpha Q^beta
  Z* / Z = x / (1 + x + sqrt(1 + 2 x))
(a1 = 0.003323, a2 = 0.971832, a3 = 9.26148e-5, a4 = 3.10165, b0 = -1.7630,
b1 = 1.43175, b2 = 0.31546, c1 = -0.366667, c2 = 0.983333, alpha = 14.3139,
beta = 0.6624), evaluated in extended precision.

Returns a float64 array of the broadcast shape (a NumPy scalar when every
input is a number), or numpy.longdouble with extended=True. Raises
ValueError for the first bad input, with tfion.cell's reason and, for
arrays, its index ("at [2]: the density must be greater than 0").)";

// The inputs given, broadcast and read: each column one number per state.
struct CellColumns {
  std::vector<IonNumber> z;
  std::optional<std::vector<IonNumber>> density, mass, radius, temperature;
  py::object shape;
  bool corrections = false;  // each state with its quantum and exchange correction

  // The numbers of state i, pointing into the columns.
  CellNumbers At(std::size_t i) const {
    auto at = [i](const std::optional<std::vector<IonNumber>>& column) {
      return column ? &(*column)[i] : nullptr;
    };
    return CellNumbers{&z[i], at(density), at(mass), at(radius), at(temperature), corrections};
  }
};

// Broadcasts and reads Z and the other inputs that are not None, with the
// GIL held. A Z of None is read as the text 'None', as solve_many reads it.
CellColumns ReadColumns(const py::object& z, const py::object& density, const py::object& mass,
                        const py::object& radius, const py::object& temperature) {
  // T has a default, 0; None is no temperature, refused as tfion.cell refuses it.
  if (temperature.is_none()) {
    throw py::type_error("temperature must be a real number or a decimal text, not NoneType");
  }
  const py::module_ numpy = py::module_::import("numpy");
  struct Input {
    const py::object* value;
    const char* name;
    std::optional<std::vector<IonNumber>>* column;
  };
  CellColumns columns;
  std::optional<std::vector<IonNumber>> zColumn;
  const Input inputs[] = {{&z, "Z", &zColumn},
                          {&density, "density", &columns.density},
                          {&mass, "mass", &columns.mass},
                          {&radius, "radius", &columns.radius},
                          {&temperature, "temperature", &columns.temperature}};
  auto given = [&z](const Input& input) { return input.value == &z || !input.value->is_none(); };
  py::list arrays;
  for (const Input& input : inputs) {
    if (given(input)) arrays.append(numpy.attr("asarray")(*input.value));
  }
  const py::tuple broadcast = numpy.attr("broadcast_arrays")(*arrays);
  columns.shape = broadcast[0].attr("shape");
  std::size_t next = 0;
  for (const Input& input : inputs) {
    if (given(input)) *input.column = ReadColumn(broadcast[next++], input.name);
  }
  columns.z = std::move(*zColumn);
  return columns;
}

// The arrays the workers fill, one element per state, and raw pointers into
// them taken with the GIL held; each state is written by one worker only.
template <typename Number>
struct CellResults {
  CellResults(std::size_t count, bool corrections)
      : fields(Joined(CellFields(), CellCorrectionFields(), corrections)),
        errorFields(Joined(CellErrorFields(), CellCorrectionErrorFields(), corrections)),
        shots(static_cast<py::ssize_t>(count)) {
    for (std::size_t k = 0; k < fields.size(); ++k) {
      values.emplace_back(static_cast<py::ssize_t>(count));
      valueData.push_back(values.back().mutable_data());
    }
    for (std::size_t k = 0; k < errorFields.size(); ++k) {
      errors.emplace_back(static_cast<py::ssize_t>(count));
      errorData.push_back(errors.back().mutable_data());
    }
    if (corrections) warning.resize(count);
    shotData = shots.mutable_data();
    status.resize(count);
    reason.resize(count);
  }

  void Store(std::size_t i, const CellState& state) {
    constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
    const bool ok = state.status == Status::kOk;
    for (std::size_t k = 0; k < valueData.size(); ++k) {
      valueData[k][i] = static_cast<Number>(ok ? fields[k].value(state) : kNaN);
    }
    for (std::size_t k = 0; k < errorData.size(); ++k) {
      errorData[k][i] = static_cast<double>(ok ? errorFields[k].value(state) : kNaN);
    }
    if (!warning.empty()) warning[i] = state.warning;
    shotData[i] = ok ? state.shots : 0;
    status[i] = state.status;
    reason[i] = state.reason;
  }

  // The cell's fields, then the correction's when it is asked for.
  static std::vector<CellField> Joined(std::span<const CellField> plain,
                                       std::span<const CellField> correction, bool corrections) {
    std::vector<CellField> all(plain.begin(), plain.end());
    if (corrections) all.insert(all.end(), correction.begin(), correction.end());
    return all;
  }

  std::vector<CellField> fields;            // of the values
  std::vector<CellField> errorFields;       // of the errors
  std::vector<py::array_t<Number>> values;  // in the order of fields
  std::vector<py::array_t<double>> errors;  // in the order of errorFields
  std::vector<std::string> warning;         // with the correction only
  py::array_t<int> shots;
  std::vector<Number*> valueData;
  std::vector<double*> errorData;
  int* shotData;
  std::vector<Status> status;
  std::vector<std::string> reason;
};

template <typename Number>
py::dict CellMany(const CellColumns& columns, std::size_t jobs) {
  const std::size_t count = columns.z.size();
  CellResults<Number> results(count, columns.corrections);
  {
    const py::gil_scoped_release release;
    // Each state's numbers mapped onto a request; the library reads and
    // checks them on the run's threads, a refused one coming back with its
    // status and reason as any other result.
    std::vector<CellManyInput> cells;
    cells.reserve(count);
    for (std::size_t i = 0; i < count; ++i) cells.push_back(RequestOf(columns.At(i)));
    SolveMany(cells,
              [&](std::size_t k, CellState&& state) {
                results.Store(k, state);
                return true;
              },
              {.threads = ThreadCount(jobs)});
  }
  const py::object& shape = columns.shape;
  py::dict out;
  for (std::size_t k = 0; k < results.values.size(); ++k) {
    if constexpr (std::is_same_v<Number, long double>) {
      ClearPadding(results.valueData[k], count);
    }
    out[results.fields[k].name] = results.values[k].attr("reshape")(shape);
  }
  py::dict errors;
  for (std::size_t k = 0; k < results.errors.size(); ++k) {
    errors[results.errorFields[k].name] = results.errors[k].attr("reshape")(shape);
  }
  if (columns.corrections) out["warning"] = TextArray(results.warning, shape);
  out["error"] = errors;
  out["shots"] = results.shots.attr("reshape")(shape);
  out["status"] = StatusArray(results.status, shape);
  out["reason"] = TextArray(results.reason, shape);
  return out;
}

// "[1, 2]": where state i lies in an array of the shape.
std::string IndexText(std::size_t index, const py::tuple& shape) {
  std::string where;
  // Peels the index apart from the last axis, which varies fastest, as reshape lays the elements
  // out. Index 5 in shape (2, 3): 5 % 3 = 2, then 5 / 3 = 1 and 1 % 2 = 1, giving [1, 2]. The
  // decrement inside the condition lets the unsigned axis reach 0 without wrapping.
  for (std::size_t axis = shape.size(); axis-- > 0;) {
    // Cannot be 0 here: an index comes from a state that exists, and a shape with an empty axis
    // has none.
    const auto extent = shape[axis].cast<std::size_t>();
    const std::string digits = std::to_string(index % extent);
    where = where.empty() ? digits : digits + ", " + where;
    index /= extent;
  }
  return "[" + where + "]";
}

// Runs on the calling thread in index order, and unlike CellMany gives up the whole call at the
// first bad state.
template <typename Number>
py::object MoreFits(const CellColumns& columns) {
  const std::size_t count = columns.z.size();
  py::array_t<Number> fits(static_cast<py::ssize_t>(count));
  Number* out = fits.mutable_data();
  MoreFitResult failed;
  // Set by hand, because this status tells after the loop whether any state failed.
  failed.status = Status::kOk;
  std::size_t failedAt = 0;
  {
    const py::gil_scoped_release release;
    for (std::size_t i = 0; i < count; ++i) {
      MoreFitResult fit = FitCellNumbers(columns.At(i));
      if (fit.status != Status::kOk) {
        // Kept for later instead of raised on the spot, since the GIL is released here.
        failed = std::move(fit);
        failedAt = i;
        // The elements from this one on stay unset, which does no harm: the array is dropped when
        // the error is raised.
        break;
      }
      out[i] = static_cast<Number>(fit.zstar);
    }
    if constexpr (std::is_same_v<Number, long double>) ClearPadding(out, count);
  }
  const py::tuple shape = columns.shape;
  if (failed.status != Status::kOk) {
    // A call with plain numbers has the shape () and a single state, so the message carries no
    // index.
    const std::string where = shape.empty() ? "" : "at " + IndexText(failedAt, shape) + ": ";
    RaiseFor(failed.status, where + failed.reason);
  }
  const py::object result = fits.attr("reshape")(shape);
  // Indexing a zero-dimensional array with an empty tuple yields a NumPy scalar instead of an
  // array. The explicit py::object gives both branches of the conditional one type.
  return shape.empty() ? py::object(result[py::tuple()]) : result;
}

}  // namespace

void BindCellMany(py::module_& module) {
  module.def(
      "cell_many",
      [](const py::object& z, const py::object& density, const py::object& mass,
         const py::object& radius, const py::object& temperature, const py::object& jobs,
         bool extended, bool corrections) {
        const InputCheck size =
            CheckSizeGiven(!density.is_none(), !mass.is_none(), !radius.is_none());
        if (size.status != Status::kOk) throw py::value_error(size.reason);
        const std::size_t threads = Jobs(jobs);
        CellColumns columns = ReadColumns(z, density, mass, radius, temperature);
        columns.corrections = corrections;
        return extended ? CellMany<long double>(columns, threads)
                        : CellMany<double>(columns, threads);
      },
      py::arg("Z"), py::arg("density") = py::none(), py::arg("mass") = py::none(),
      py::arg("radius") = py::none(), py::arg("temperature") = 0.0, py::kw_only(),
      py::arg("jobs") = py::none(), py::arg("extended") = false, py::arg("corrections") = false,
      kCellManyDoc);
  module.def(
      "more_fit",
      [](const py::object& z, const py::object& density, const py::object& mass,
         const py::object& temperature, bool extended) {
        const CellColumns columns = ReadColumns(z, density, mass, py::none(), temperature);
        return extended ? MoreFits<long double>(columns) : MoreFits<double>(columns);
      },
      py::arg("Z"), py::arg("density"), py::arg("mass"), py::arg("temperature") = 0.0,
      py::kw_only(), py::arg("extended") = false, kMoreFitDoc);
}

}  // namespace tfion::python
