// Pickling and copying of a result class. The state is the class's own
// (result_state.h); __reduce__ names the class and that state for every
// pickle protocol, where pybind11 alone serves only protocols 2 and up.
// copy.copy and copy.deepcopy copy the C++ value: a result never changes
// and its profile is shared read-only, so one copy serves both.
#pragma once

#include <pybind11/pybind11.h>

namespace tfion::python {

// state(result) -> tuple and rebuild(state) -> Result, the two halves of a
// pickle; rebuild raises ValueError for a state that is not one.
template <typename Result, typename... Options, typename State, typename Rebuild>
void DefinePickleAndCopies(pybind11::class_<Result, Options...>& result, State state,
                           Rebuild rebuild) {
  namespace py = pybind11;
  // pybind11 asks __getstate__ to give the type __setstate__ takes: any
  // object, so that a state of another form reaches rebuild and its refusal.
  result
      .def(py::pickle([state](const Result& self) -> py::object { return state(self); },
                      [rebuild](const py::object& saved) { return rebuild(saved); }))
      .def(
          "__reduce__",
          [state](const py::object& self) {
            return py::make_tuple(py::module_::import("copyreg").attr("__newobj__"),
                                  py::make_tuple(py::type::handle_of(self)),
                                  state(self.cast<const Result&>()));
          },
          "__reduce__() -> how pickle rebuilds the result: its class and its state")
      .def(
          "__copy__", [](const Result& self) { return self; },
          "__copy__() -> the same result, as copy.copy gives it")
      .def(
          "__deepcopy__", [](const Result& self, py::handle) { return self; }, py::arg("memo"),
          "__deepcopy__(memo) -> the same result, as copy.deepcopy gives it (nothing in\n"
          "a result can change, so a deep copy shares nothing it could change)");
}

}  // namespace tfion::python
