// What the functions over many inputs share (solve_many, cell_many,
// more_fit): an input broadcast and read into the numbers the library takes,
// the thread count asked for, and texts handed back as NumPy arrays.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <tfion/status.h>

#include "python/numbers.h"

namespace tfion::python {

// One input, already broadcast, flattened in C order: integers and long
// doubles exactly, floats as doubles, texts and other objects one by one,
// what is no number kept as its text for the reader to refuse. `what` names
// the input ("Z").
std::vector<IonNumber> ReadColumn(const pybind11::array& values, const char* what);

// The threads `jobs` asks for: None gives the cores this process may run
// on; TypeError when it is not a whole number, ValueError below 1.
std::size_t Jobs(const pybind11::object& jobs);

// The texts as a NumPy array of str of the shape.
pybind11::array TextArray(const std::vector<std::string>& texts, const pybind11::object& shape);

// The names of the statuses ("ok", "bad input", ...) as a NumPy array of str of the shape.
pybind11::array StatusArray(const std::vector<Status>& statuses, const pybind11::object& shape);

// The thread count for SolveMany: jobs, at most the largest it takes.
unsigned ThreadCount(std::size_t jobs);

}  // namespace tfion::python
