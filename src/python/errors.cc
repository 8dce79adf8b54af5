// The module's exceptions: bad input is Python's own ValueError, an ion the
// solver cannot finish is tfion.NoSolutionError, running out of memory is
// MemoryError. The reason is the library's, the line the command prints.
#include "python/errors.h"

#include <new>

#include <pybind11/pybind11.h>

#include "python/bindings.h"

namespace py = pybind11;

namespace tfion::python {

void RaiseFor(Status status, const std::string& reason) {
  switch (status) {
    case Status::kBadInput:
      throw py::value_error(reason);
    case Status::kNoSolution:
      throw NoSolution(reason);
    case Status::kOutOfMemory:
      throw std::bad_alloc();
    case Status::kOk:
      break;
  }
  throw std::logic_error("a call that succeeded was reported as a failure: " + reason);
}

void BindErrors(py::module_& module) {
  py::exception<NoSolution>& error =
      py::register_exception<NoSolution>(module, "NoSolutionError", PyExc_RuntimeError);
  error.attr("__doc__") =
      "The input is good, but the solver found no solution it stands behind: no\n"
      "convergence, or quantities beyond the range of extended numbers (Z = 1e4000).\n"
      "The message is the reason the command line prints.";
}

}  // namespace tfion::python
