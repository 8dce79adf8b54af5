// The parts of the Python module tfion. Each adds its functions and classes
// to the module object; module.cc calls them in turn. Every part is a thin
// layer: the public API does the work, these only take Python's numbers in
// and give Python's and NumPy's numbers back.
#pragma once

#include <pybind11/pybind11.h>

namespace tfion::python {

void BindErrors(pybind11::module_& module);    // tfion.NoSolutionError
void BindIon(pybind11::module_& module);       // tfion.solve, tfion.Ion, tfion.Extended
void BindMany(pybind11::module_& module);      // tfion.solve_many
void BindClassic(pybind11::module_& module);   // tfion.classic, tfion.Classic
void BindCell(pybind11::module_& module);      // tfion.cell, tfion.Cell, tfion.CellExtended
void BindCellMany(pybind11::module_& module);  // tfion.cell_many, tfion.more_fit
void BindEos(pybind11::module_& module);       // tfion.eos, tfion.Eos
void BindEosMany(pybind11::module_& module);   // tfion.eos_many
void BindHugoniot(pybind11::module_& module);  // tfion.hugoniot, tfion.critical_point

}  // namespace tfion::python
