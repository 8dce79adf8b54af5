// The quantities of an equation-of-state state by name, with the keys and
// in the order of `tfion eos --format json`: one table for the attributes of
// tfion.Eos, its dictionary and the arrays of tfion.eos_many.
#pragma once

#include <span>

#include <tfion/eos.h>

namespace tfion::python {

// One key: a number (value), a quantity's parts (parts), or a text
// (neither: "material" and "phase").
struct EosField {
  const char* name;
  long double (*value)(const EosState&);      // NaN where it does not apply
  const EosParts& (*parts)(const EosState&);  // electron, ion, bonding
  const char* doc;                            // meaning and unit, one line
};

// material, Z, A, density_g_cm3, temperature_eV, temperature_K,
// pressure_GPa, energy_MJ_kg, free_energy_MJ_kg, entropy_MJ_kg_K,
// pressure_parts_GPa, energy_parts_MJ_kg, free_energy_parts_MJ_kg,
// entropy_parts_MJ_kg_K, cv_MJ_kg_K, dp_dt_GPa_K, dp_drho_GPa_cm3_g,
// sound_speed_km_s, gruneisen, zstar, phase, relative_error.
std::span<const EosField> EosFields();

// The names of the parts, in order: "electron", "ion", "bonding".
inline constexpr const char* kPartNames[] = {"electron", "ion", "bonding"};
long double PartOf(const EosParts& parts, int which);

// "solid", "fluid" or "two-phase".
const char* PhaseName(Phase phase);

}  // namespace tfion::python
