// The module's exceptions: bad input and a state outside the method's range
// are Python's own ValueError, an ion or a cell the solver cannot finish is
// tfion.NoSolutionError with the status that says why, running out of
// memory is MemoryError. The reason is the library's, the line the command
// prints.
#include "python/errors.h"

#include <new>

#include <pybind11/pybind11.h>

#include "python/bindings.h"

namespace py = pybind11;

namespace tfion::python {
namespace {

// The Python class of NoSolutionError, made once when the module is
// imported and kept for the translator (a reference the interpreter holds
// for the module's lifetime).
PyObject* noSolutionType = nullptr;

void TranslateNoSolution(std::exception_ptr thrown) {
  try {
    if (thrown) std::rethrow_exception(thrown);
  } catch (const NoSolution& error) {
    py::object instance = py::reinterpret_borrow<py::object>(noSolutionType)(error.what());
    instance.attr("status") = StatusName(error.status());
    PyErr_SetObject(noSolutionType, instance.ptr());
  }
}

}  // namespace

void RaiseFor(Status status, const std::string& reason) {
  switch (status) {
    case Status::kBadInput:
    case Status::kOutOfRange:
      throw py::value_error(reason);
    case Status::kNoConvergence:
    case Status::kAccuracyNotReached:
    case Status::kOverflow:
      throw NoSolution(status, reason);
    case Status::kOutOfMemory:
      throw std::bad_alloc();
    case Status::kOk:
      break;
  }
  throw std::logic_error("a call that succeeded was reported as a failure: " + reason);
}

void BindErrors(py::module_& module) {
  py::object type = py::reinterpret_steal<py::object>(
      PyErr_NewException("tfion.NoSolutionError", PyExc_RuntimeError, nullptr));
  type.attr("__doc__") =
      "The input is good, but the solver found no solution it stands behind. Its\n"
      "status says why: \"no convergence\" (the shooting or the search for the\n"
      "chemical potential did not converge), \"accuracy not reached\" (a solution\n"
      "whose error bound passes what the library stands behind) or \"overflow\"\n"
      "(quantities beyond the range of extended numbers, Z = 1e4000).\n"
      "The message is the reason the command line prints.";
  module.attr("NoSolutionError") = type;
  noSolutionType = type.release().ptr();
  py::register_exception_translator(&TranslateNoSolution);
}

}  // namespace tfion::python
