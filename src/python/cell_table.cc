// The table of a cell's quantities: each name, how to read it from the
// library's CellState, and its meaning and unit.
#include "python/cell_table.h"

#include <array>

namespace tfion::python {
namespace {

using State = CellState;

constexpr std::array kFields = {
    CellField{"Z", [](const State& s) { return s.z; }, "nuclear charge Z, as given"},
    CellField{"A", [](const State& s) { return s.molarMass; },
              "molar mass A in g/mol, as given (None when not given)"},
    CellField{"density_g_cm3", [](const State& s) { return s.density; },
              "mass density in g/cm3, given or from R and A (None without A)"},
    CellField{"temperature_eV", [](const State& s) { return s.temperatureEv; },
              "temperature T in eV, as given"},
    CellField{"temperature_hartree", [](const State& s) { return s.temperature; },
              "T in hartree, the model's unit (kB = 1)"},
    CellField{"radius_bohr", [](const State& s) { return s.radius; },
              "cell radius R in bohr, given or from (4 pi / 3) R^3 = A / (rho N_A)"},
    CellField{"b", [](const State& s) { return s.lengthScale; },
              "length scale in bohr, (1/2)(3 pi / 4)^(2/3) Z^(-1/3), as tfion.Ion.b"},
    CellField{"x0", [](const State& s) { return s.x0; }, "reduced cell radius R / b"},
    CellField{"mu_hartree", [](const State& s) { return s.mu.value; },
              "chemical potential mu in hartree (the potential is 0 at the edge)"},
    CellField{"zstar", [](const State& s) { return s.zstar.value; },
              "mean ionisation Z* = (4 pi / 3) R^3 n(R)"},
    CellField{"zstar_more_fit", [](const State& s) { return s.zstarMoreFit; },
              "More's fit of Z* (None without a density)"},
    CellField{"pressure_hartree_bohr3", [](const State& s) { return s.pressure.value; },
              "electron pressure P in hartree / bohr^3"},
    CellField{"pressure_GPa", [](const State& s) { return s.pressureGpa.value; },
              "electron pressure P in GPa"},
    CellField{"kinetic_energy_hartree", [](const State& s) { return s.kineticEnergy; },
              "kinetic energy of the electrons in hartree"},
    CellField{"potential_energy_hartree", [](const State& s) { return s.potentialEnergy; },
              "electron-nucleus plus electron-electron energy in hartree"},
    CellField{"energy_hartree", [](const State& s) { return s.energy.value; },
              "energy E, kinetic plus potential, in hartree (as tfion.Ion.E)"},
    CellField{"free_energy_hartree", [](const State& s) { return s.freeEnergy.value; },
              "free energy F = E - T S in hartree"},
    CellField{"entropy_kB", [](const State& s) { return s.entropy.value; },
              "entropy S per atom in kB"},
    CellField{"electrons", [](const State& s) { return s.electrons.value; },
              "electrons counted by integrating the density: Z itself"},
    CellField{"relative_error", [](const State& s) { return s.relativeError; },
              "the largest estimated error relative to its quantity (a bound)"},
};

constexpr std::array kErrors = {
    CellField{"mu_hartree", [](const State& s) { return s.mu.error; }, ""},
    CellField{"zstar", [](const State& s) { return s.zstar.error; }, ""},
    CellField{"pressure_hartree_bohr3", [](const State& s) { return s.pressure.error; }, ""},
    CellField{"pressure_GPa", [](const State& s) { return s.pressureGpa.error; }, ""},
    CellField{"energy_hartree", [](const State& s) { return s.energy.error; }, ""},
    CellField{"free_energy_hartree", [](const State& s) { return s.freeEnergy.error; }, ""},
    CellField{"entropy_kB", [](const State& s) { return s.entropy.error; }, ""},
    CellField{"electrons", [](const State& s) { return s.electrons.error; }, ""},
};

}  // namespace

std::span<const CellField> CellFields() { return kFields; }

std::span<const CellField> CellErrorFields() { return kErrors; }

}  // namespace tfion::python
