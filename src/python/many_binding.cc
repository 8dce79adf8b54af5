// tfion.solve_many: many ions at once on threads, without the GIL. Z and N
// are broadcast as NumPy broadcasts them and read; the library's SolveMany
// solves them, each ion's values written at its own index as it comes, and
// a bad or unsolvable entry gets NaN and a status of its own while the
// others go on.
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <tfion/ion.h>
#include <tfion/many.h>

#include "platform/ordered_run.h"
#include "python/bindings.h"
#include "python/columns.h"
#include "python/numbers.h"
#include "python/quantity_table.h"

namespace py = pybind11;

namespace tfion::python {
namespace {

constexpr const char* kSolveManyDoc =
    R"(solve_many(Z, N, *, jobs=None, extended=False, corrections=False) -> dict

Solves many ions with the precise solver, as tfion.solve solves each: Z and
N are arrays (or lists, or numbers) broadcast against each other as NumPy
broadcasts them. The ions are solved on `jobs` threads (None: the cores this
process may run on) with the GIL released.

Returns a dict of NumPy arrays of the broadcast shape, in input order:
  Z, N, q, b, x0, r0, minus_phi_prime_0, Ef, electrons, mean_radius, E
      the quantities (see tfion.Ion), float64, or numpy.longdouble with
      extended=True (the solver's values bit for bit)
  neutral         bool, N = Z
  relative_error  a dict of float64 arrays: the estimates of x0, r0,
                  minus_phi_prime_0, Ef, electrons, mean_radius and E
  largest_error   float64, the largest estimate
With corrections=True also E_scott, E_exchange, E_quantum and E_corrected
(the corrections of the energy, as tfion.solve(..., corrections=True) gives
them), and relative_error holds E_exchange, E_quantum and E_corrected too;
without, these keys are absent.
  shots, steps    int32
  status          str: "ok", "bad input", "no solution" or "out of memory"
  reason          str: why, when the status is not "ok"; "" when it is
A bad or unsolvable entry does not stop the others: its quantities and
errors are NaN, neutral is False, shots and steps are 0, and its status and
reason say why (the reasons of tfion.solve). Z and N are read as tfion.solve
reads them (floats as their shortest decimal, ints and numpy.longdouble
exactly, texts as decimals). ValueError when Z and N do not broadcast or
jobs is below 1.)";

// The arrays the workers fill, one element per ion; each ion is written by
// one worker only.
template <typename Number>
struct Results {
  Results(std::size_t count, bool corrected)
      : neutral(static_cast<py::ssize_t>(count)),
        largest(static_cast<py::ssize_t>(count)),
        shots(static_cast<py::ssize_t>(count)),
        steps(static_cast<py::ssize_t>(count)),
        status(count, Status::kOk),
        reason(count) {
    for (std::size_t k = 0; k < QuantityFields().size(); ++k) {
      quantities.emplace_back(static_cast<py::ssize_t>(count));
    }
    for (std::size_t k = 0; k < ErrorFields().size(); ++k) {
      errors.emplace_back(static_cast<py::ssize_t>(count));
    }
    if (!corrected) return;
    for (std::size_t k = 0; k < CorrectionFields().size(); ++k) {
      corrections.emplace_back(static_cast<py::ssize_t>(count));
    }
    for (std::size_t k = 0; k < CorrectionErrorFields().size(); ++k) {
      correctionErrors.emplace_back(static_cast<py::ssize_t>(count));
    }
  }

  std::vector<py::array_t<Number>> quantities;        // in the order of QuantityFields()
  std::vector<py::array_t<double>> errors;            // in the order of ErrorFields()
  std::vector<py::array_t<Number>> corrections;       // CorrectionFields(), when asked for
  std::vector<py::array_t<double>> correctionErrors;  // CorrectionErrorFields(), likewise
  py::array_t<bool> neutral;
  py::array_t<double> largest;
  py::array_t<int> shots;
  py::array_t<int> steps;
  std::vector<Status> status;
  std::vector<std::string> reason;
};

// Raw pointers into the arrays, taken with the GIL held, for the workers.
template <typename Number>
struct Pointers {
  explicit Pointers(Results<Number>& results)
      : neutral(results.neutral.mutable_data()),
        largest(results.largest.mutable_data()),
        shots(results.shots.mutable_data()),
        steps(results.steps.mutable_data()),
        status(results.status.data()),
        reason(results.reason.data()) {
    for (auto& array : results.quantities) quantities.push_back(array.mutable_data());
    for (auto& array : results.errors) errors.push_back(array.mutable_data());
    for (auto& array : results.corrections) corrections.push_back(array.mutable_data());
    for (auto& array : results.correctionErrors) {
      correctionErrors.push_back(array.mutable_data());
    }
  }

  std::vector<Number*> quantities;
  std::vector<double*> errors;
  std::vector<Number*> corrections;
  std::vector<double*> correctionErrors;
  bool* neutral;
  double* largest;
  int* shots;
  int* steps;
  Status* status;
  std::string* reason;
};

template <typename Number>
void Store(const Pointers<Number>& out, std::size_t i, const IonResult& ion) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const bool ok = ion.status == Status::kOk;
  const Quantities& q = ion.quantities;
  for (std::size_t k = 0; k < out.quantities.size(); ++k) {
    out.quantities[k][i] =
        ok ? static_cast<Number>(QuantityFields()[k].value(q)) : static_cast<Number>(kNaN);
  }
  for (std::size_t k = 0; k < out.errors.size(); ++k) {
    out.errors[k][i] = ok ? static_cast<double>(ErrorFields()[k].value(q)) : kNaN;
  }
  for (std::size_t k = 0; k < out.corrections.size(); ++k) {
    out.corrections[k][i] =
        ok ? static_cast<Number>(CorrectionFields()[k].value(q)) : static_cast<Number>(kNaN);
  }
  for (std::size_t k = 0; k < out.correctionErrors.size(); ++k) {
    out.correctionErrors[k][i] =
        ok ? static_cast<double>(CorrectionErrorFields()[k].value(q)) : kNaN;
  }
  out.neutral[i] = ok && q.neutral;
  out.largest[i] = ok ? static_cast<double>(q.largestError) : kNaN;
  out.shots[i] = ok ? q.shots : 0;
  out.steps[i] = ok ? q.steps : 0;
  out.status[i] = ion.status;
  out.reason[i] = ion.reason;
}

template <typename Number>
py::dict SolveMany(const std::vector<IonNumber>& z, const std::vector<IonNumber>& n,
                   std::size_t jobs, bool corrections, const py::object& shape) {
  const std::size_t count = z.size();
  Results<Number> results(count, corrections);
  const Pointers<Number> out(results);
  SolverSettings settings;
  settings.corrections = corrections;
  {
    const py::gil_scoped_release release;
    // The numbers read on the threads too (an exact decimal's ratios cost a
    // few microseconds an ion), then the good ions solved as one run.
    struct Read {
      InputCheck check;
      IonInput ion;
    };
    std::vector<IonManyInput> ions;
    std::vector<std::size_t> at;  // the index of each of them in the input
    RunInOrder<Read>(
        count, ThreadCount(jobs),
        [&](std::size_t i) {
          Read read;
          read.check = ReadIonNumbers(z[i], n[i], &read.ion);
          return read;
        },
        [&](std::size_t i, Read&& read) {
          if (read.check.status == Status::kOk) {
            ions.push_back(read.ion);
            at.push_back(i);
          } else {
            IonResult refused;
            refused.status = read.check.status;
            refused.reason = std::move(read.check.reason);
            Store(out, i, refused);
          }
        });
    SolveMany(
        ions,
        [&](std::size_t k, IonResult&& ion) {
          Store(out, at[k], ion);
          return true;
        },
        {.threads = ThreadCount(jobs), .profiles = false}, settings);
  }
  if constexpr (std::is_same_v<Number, long double>) {
    for (auto& array : results.quantities) ClearPadding(array.mutable_data(), count);
    for (auto& array : results.corrections) ClearPadding(array.mutable_data(), count);
  }
  py::dict values;
  for (std::size_t k = 0; k < results.quantities.size(); ++k) {
    values[QuantityFields()[k].name] = results.quantities[k].attr("reshape")(shape);
  }
  for (std::size_t k = 0; k < results.corrections.size(); ++k) {
    values[CorrectionFields()[k].name] = results.corrections[k].attr("reshape")(shape);
  }
  values["neutral"] = results.neutral.attr("reshape")(shape);
  py::dict errors;
  for (std::size_t k = 0; k < results.errors.size(); ++k) {
    errors[ErrorFields()[k].name] = results.errors[k].attr("reshape")(shape);
  }
  for (std::size_t k = 0; k < results.correctionErrors.size(); ++k) {
    errors[CorrectionErrorFields()[k].name] = results.correctionErrors[k].attr("reshape")(shape);
  }
  values["relative_error"] = errors;
  values["largest_error"] = results.largest.attr("reshape")(shape);
  values["shots"] = results.shots.attr("reshape")(shape);
  values["steps"] = results.steps.attr("reshape")(shape);
  values["status"] = StatusArray(results.status, shape);
  values["reason"] = TextArray(results.reason, shape);
  return values;
}

}  // namespace

void BindMany(py::module_& module) {
  module.def(
      "solve_many",
      [](const py::object& z, const py::object& n, const py::object& jobs, bool extended,
         bool corrections) {
        const py::module_ numpy = py::module_::import("numpy");
        const py::tuple both =
            numpy.attr("broadcast_arrays")(numpy.attr("asarray")(z), numpy.attr("asarray")(n));
        const py::array zs = both[0], ns = both[1];
        const py::object shape = zs.attr("shape");
        const std::size_t threads = Jobs(jobs);
        const std::vector<IonNumber> zColumn = ReadColumn(zs, "Z");
        const std::vector<IonNumber> nColumn = ReadColumn(ns, "N");
        return extended ? SolveMany<long double>(zColumn, nColumn, threads, corrections, shape)
                        : SolveMany<double>(zColumn, nColumn, threads, corrections, shape);
      },
      py::arg("Z"), py::arg("N"), py::kw_only(), py::arg("jobs") = py::none(),
      py::arg("extended") = false, py::arg("corrections") = false, kSolveManyDoc);
}

}  // namespace tfion::python
