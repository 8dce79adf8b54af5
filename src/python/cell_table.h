// The quantities of a solved cell by name, with the names and in the order
// of `tfion cell --format json` (a few more, such as the temperature in
// hartree, between them): one table for the attributes of tfion.Cell and
// tfion.CellExtended, their dictionaries and the arrays of tfion.cell_many.
#pragma once

#include <span>

#include <tfion/cell.h>

namespace tfion::python {

struct CellField {
  const char* name;                        // the Python name, the JSON key where there is one
  long double (*value)(const CellState&);  // the value, NaN where it does not apply
  const char* doc;                         // meaning and unit, one line
};

// Z, A, density_g_cm3, temperature_eV, temperature_hartree, radius_bohr, b,
// x0, mu_hartree, zstar, zstar_more_fit, pressure_hartree_bohr3,
// pressure_GPa, kinetic_energy_hartree, potential_energy_hartree,
// energy_hartree, free_energy_hartree, entropy_kB, electrons, relative_error.
std::span<const CellField> CellFields();

// A corrected cell's shifts and totals: delta_mu_hartree,
// delta_pressure_hartree_bohr3, delta_pressure_GPa, delta_energy_hartree,
// delta_free_energy_hartree, delta_entropy_kB and corrected_mu_hartree ..
// corrected_entropy_kB (the keys of the JSON's "corrected" object with
// "corrected_" before them); NaN for a cell without the correction.
std::span<const CellField> CellCorrectionFields();

// Their error bounds, absolute, in the same order.
std::span<const CellField> CellCorrectionErrorFields();

// The bounds on the absolute errors of mu_hartree, zstar,
// pressure_hartree_bohr3, pressure_GPa, energy_hartree,
// free_energy_hartree, entropy_kB and electrons, in the quantity's unit.
std::span<const CellField> CellErrorFields();

}  // namespace tfion::python
