// The Python module tfion: the Thomas-Fermi solvers of the library (the ion
// and the cell), called directly, with NumPy arrays in and out. This file
// names the module, gives its version and documentation, and adds each part
// (bindings.h).
#include <pybind11/pybind11.h>

#include <tfion/version.h>

#include "python/bindings.h"

namespace py = pybind11;

PYBIND11_MODULE(tfion, module) {
  module.doc() = R"(The Thomas-Fermi model of the neutral atom, of the positive ion and of the cell.

The screening function phi(x) solves phi'' = phi^(3/2) / x^(1/2) on the
reduced radius x = r / b, with phi(0) = 1 and, for an ion of nuclear charge Z
with N < Z electrons, phi(x0) = 0 and -x0 phi'(x0) = q = (Z - N) / Z at the
boundary radius x0; the neutral atom (N = Z) reaches to infinity. Units are
atomic: lengths in bohr, energies in hartree.

  solve(Z, N)           one ion with the precise solver (about 17 digits):
                        its quantities and its profile, a tfion.Ion
  solve_many(Z, N)      many ions on threads, NumPy arrays in and out
  classic(Z, N, np=500) the interactive dialogue's own scheme, a tfion.Classic

The Thomas-Fermi cell: the atom at the centre of a neutral sphere of the
volume a mass density gives it, at a temperature (the model of dense
plasmas), with its chemical potential, mean ionisation Z*, pressure, energy,
entropy and free energy; T in eV, the density in g/cm^3.

  cell(Z, density=, mass=, radius=, temperature=)
                        one state, a tfion.Cell
  cell_many(...)        many states on threads, NumPy arrays in and out
  more_fit(Z, density, mass, temperature)
                        More's fit of Z*, without solving the model

The equation of state of a whole material for hydrodynamic codes: the
cell's electrons of each species, the Cowan ions and a bonding correction
fitted to the solid's density and bulk modulus, with the derivatives a code
needs; g/cm^3, eV, GPa, MJ/kg.

  eos(material, density, temperature, ...)
                        one state, a tfion.Eos
  eos_many(material, density, temperature, ...)
                        many states on threads, NumPy arrays in and out

Bad input raises ValueError; an ion or a cell the solver cannot finish
raises tfion.NoSolutionError. Everything here may be called from any thread.)";
  // Each docstring opens with its own signature in Python's terms, rather
  // than pybind11's (which would show "Z: handle").
  py::options options;
  options.disable_function_signatures();
  module.attr("__version__") = tfion::Version();
  tfion::python::BindErrors(module);
  tfion::python::BindIon(module);
  tfion::python::BindMany(module);
  tfion::python::BindClassic(module);
  tfion::python::BindCell(module);
  tfion::python::BindCellMany(module);
  tfion::python::BindEos(module);
  tfion::python::BindEosMany(module);
  tfion::python::BindHugoniot(module);
}
