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

// A shift or a corrected total of a state (or its error bound), NaN for a
// state without the correction.
template <CellCorrection State::*kPart, Estimate CellCorrection::*kField, bool kError>
long double Part(const State& s) {
  if (!s.corrected) return __builtin_nanl("");
  const Estimate& e = s.*kPart.*kField;
  return kError ? e.error : e.value;
}

constexpr std::array kCorrections = {
    CellField{"delta_mu_hartree", &Part<&State::delta, &CellCorrection::mu, false>,
              "quantum and exchange shift of mu in hartree (None without it)"},
    CellField{"delta_pressure_hartree_bohr3",
              &Part<&State::delta, &CellCorrection::pressure, false>,
              "shift of P in hartree / bohr^3"},
    CellField{"delta_pressure_GPa", &Part<&State::delta, &CellCorrection::pressureGpa, false>,
              "shift of P in GPa"},
    CellField{"delta_energy_hartree", &Part<&State::delta, &CellCorrection::energy, false>,
              "shift of E in hartree, on the cell's own zero of energy"},
    CellField{"delta_free_energy_hartree", &Part<&State::delta, &CellCorrection::freeEnergy, false>,
              "shift of F in hartree, on the cell's own zero of energy"},
    CellField{"delta_entropy_kB", &Part<&State::delta, &CellCorrection::entropy, false>,
              "shift of S in kB"},
    CellField{"corrected_mu_hartree", &Part<&State::withDelta, &CellCorrection::mu, false>,
              "mu with its shift"},
    CellField{"corrected_pressure_hartree_bohr3",
              &Part<&State::withDelta, &CellCorrection::pressure, false>,
              "P with its shift, hartree / bohr^3"},
    CellField{"corrected_pressure_GPa",
              &Part<&State::withDelta, &CellCorrection::pressureGpa, false>,
              "P with its shift, GPa"},
    CellField{"corrected_energy_hartree", &Part<&State::withDelta, &CellCorrection::energy, false>,
              "E with its shift"},
    CellField{"corrected_free_energy_hartree",
              &Part<&State::withDelta, &CellCorrection::freeEnergy, false>, "F with its shift"},
    CellField{"corrected_entropy_kB", &Part<&State::withDelta, &CellCorrection::entropy, false>,
              "S with its shift"},
};

constexpr std::array kCorrectionErrors = {
    CellField{"delta_mu_hartree", &Part<&State::delta, &CellCorrection::mu, true>, ""},
    CellField{"delta_pressure_hartree_bohr3", &Part<&State::delta, &CellCorrection::pressure, true>,
              ""},
    CellField{"delta_pressure_GPa", &Part<&State::delta, &CellCorrection::pressureGpa, true>, ""},
    CellField{"delta_energy_hartree", &Part<&State::delta, &CellCorrection::energy, true>, ""},
    CellField{"delta_free_energy_hartree", &Part<&State::delta, &CellCorrection::freeEnergy, true>,
              ""},
    CellField{"delta_entropy_kB", &Part<&State::delta, &CellCorrection::entropy, true>, ""},
    CellField{"corrected_mu_hartree", &Part<&State::withDelta, &CellCorrection::mu, true>, ""},
    CellField{"corrected_pressure_hartree_bohr3",
              &Part<&State::withDelta, &CellCorrection::pressure, true>, ""},
    CellField{"corrected_pressure_GPa",
              &Part<&State::withDelta, &CellCorrection::pressureGpa, true>, ""},
    CellField{"corrected_energy_hartree", &Part<&State::withDelta, &CellCorrection::energy, true>,
              ""},
    CellField{"corrected_free_energy_hartree",
              &Part<&State::withDelta, &CellCorrection::freeEnergy, true>, ""},
    CellField{"corrected_entropy_kB", &Part<&State::withDelta, &CellCorrection::entropy, true>, ""},
};

}  // namespace

std::span<const CellField> CellCorrectionFields() { return kCorrections; }

std::span<const CellField> CellCorrectionErrorFields() { return kCorrectionErrors; }

std::span<const CellField> CellFields() { return kFields; }

std::span<const CellField> CellErrorFields() { return kErrors; }

}  // namespace tfion::python
