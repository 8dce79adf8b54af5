// A state of the equation of state as `tfion eos` prints it: text, one
// quantity a line with its unit; one JSON object whose keys name their
// units; a table's CSV fields or JSON line. Inputs are echoed in the
// shortest text that reads back; a sound speed that is not real is null in
// JSON and an empty CSV field.
#pragma once

#include <string>
#include <vector>

#include <tfion/eos.h>

namespace tfion {

// "solid", "fluid" or "two-phase".
const char* PhaseName(Phase phase);

// The text form with `digits` significant digits (1 to 21).
std::string EosReportText(const EosState& state, int digits);

// The JSON object with `digits` significant digits and the keys "material",
// "Z", "A", "density_g_cm3", "temperature_eV", "temperature_K",
// "pressure_GPa", "energy_MJ_kg", "free_energy_MJ_kg", "entropy_MJ_kg_K",
// the four parts objects ("pressure_parts_GPa", "energy_parts_MJ_kg",
// "free_energy_parts_MJ_kg", "entropy_parts_MJ_kg_K", each with
// "electron", "ion", "bonding"), "cv_MJ_kg_K", "dp_dt_GPa_K",
// "dp_drho_GPa_cm3_g", "sound_speed_km_s", "gruneisen", "zstar", "phase"
// and "relative_error" (3 digits: it is a bound), in that order.
std::string EosReportJson(const EosState& state, int digits);

// The same object on one line, for JSON Lines (a table's row).
std::string EosJsonLine(const EosState& state, int digits);

// A table's columns: the JSON keys in their order, each part's key joined to
// its object's by a dot ("pressure_parts_GPa.electron").
std::vector<std::string> EosCsvColumns();

// One state's fields, in the order of EosCsvColumns.
std::vector<std::string> EosCsvFields(const EosState& state, int digits);

// The reference data and the cohesive energies, as text.
std::string EosReferenceText(const MaterialReference& reference, int digits);

// The same as one JSON object: "material", "Z", "A",
// "reference_density_g_cm3", "bulk_modulus_GPa", "cohesive_energy_eV",
// "measured_cohesive_energy_eV" (eV per atom; null where none is known)
// and "source".
std::string EosReferenceJson(const MaterialReference& reference, int digits);

}  // namespace tfion
