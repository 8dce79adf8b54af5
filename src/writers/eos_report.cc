// The equation of state's reports. The JSON keys are the names of a table's
// columns too, so that one list of quantities serves the three forms: each
// quantity is a key, its value and whether it is an input echoed as typed.
#include "writers/eos_report.h"

#include <cmath>

#include "writers/cell_report.h"
#include "writers/csv_text.h"
#include "writers/ion_report.h"
#include "writers/json_object.h"
#include "writers/number_text.h"

namespace tfion {
namespace {

// One number of the state: its key, its value and, for the state's inputs
// and the material's own data, echoed in the fewest digits that read back.
struct Quantity {
  const char* key;
  long double value;
  bool echoed = false;
};

// The three parts of a quantity under one key.
struct Parts {
  const char* key;
  EosParts parts;
};

std::vector<Quantity> Leading(const EosState& state) {
  return {{"Z", state.z, true},
          {"A", state.molarMass, true},
          {"density_g_cm3", state.density, true},
          {"temperature_eV", state.temperatureEv, true},
          {"temperature_K", state.temperatureK},
          {"pressure_GPa", state.pressure},
          {"energy_MJ_kg", state.energy},
          {"free_energy_MJ_kg", state.freeEnergy},
          {"entropy_MJ_kg_K", state.entropy}};
}

std::vector<Parts> PartsOf(const EosState& state) {
  return {{"pressure_parts_GPa", state.pressureParts},
          {"energy_parts_MJ_kg", state.energyParts},
          {"free_energy_parts_MJ_kg", state.freeEnergyParts},
          {"entropy_parts_MJ_kg_K", state.entropyParts}};
}

std::vector<Quantity> Trailing(const EosState& state) {
  return {{"cv_MJ_kg_K", state.heatCapacity},  {"dp_dt_GPa_K", state.dPdT},
          {"dp_drho_GPa_cm3_g", state.dPdRho}, {"sound_speed_km_s", state.soundSpeed},
          {"gruneisen", state.gruneisen},      {"zstar", state.zstar}};
}

constexpr const char* kPartNames[] = {"electron", "ion", "bonding"};

long double PartOf(const EosParts& parts, int k) {
  return k == 0 ? parts.electron : k == 1 ? parts.ion : parts.bonding;
}

// A text for JSON: the quotes and backslashes escaped, other control bytes
// left out (the library's names and sources are printable).
std::string JsonText(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20) continue;
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

void StateJson(JsonObject& json, const EosState& state, int digits) {
  auto put = [&json, digits](const Quantity& q) {
    if (q.echoed) {
      json.NumberText(q.key, InputNumberText(q.value));
    } else {
      json.Number(q.key, q.value, digits);
    }
  };
  json.Text("material", JsonText(state.material).c_str());
  for (const Quantity& q : Leading(state)) put(q);
  for (const Parts& p : PartsOf(state)) {
    json.Begin(p.key);
    for (int k = 0; k < 3; ++k) json.Number(kPartNames[k], PartOf(p.parts, k), digits);
    json.End();
  }
  for (const Quantity& q : Trailing(state)) put(q);
  json.Text("phase", PhaseName(state.phase));
  json.Number("relative_error", state.relativeError, 3);
}

}  // namespace

const char* PhaseName(Phase phase) {
  switch (phase) {
    case Phase::kSolid:
      return "solid";
    case Phase::kTwoPhase:
      return "two-phase";
    case Phase::kFluid:
      break;
  }
  return "fluid";
}

std::string EosReportText(const EosState& state, int digits) {
  auto number = [digits](long double v) { return SignificantText(v, digits, true); };
  std::string out;
  ReportLine(&out, "material", state.material, "");
  ReportLine(&out, "Z", InputNumberText(state.z), "(mean per atom)");
  ReportLine(&out, "A", InputNumberText(state.molarMass), "g/mol (mean per atom)");
  ReportLine(&out, "density", InputNumberText(state.density), "g/cm3");
  ReportLine(&out, "T", InputNumberText(state.temperatureEv), "eV");
  ReportLine(&out, "T", number(state.temperatureK), "K");
  ReportLine(&out, "Z*", number(state.zstar), "(mean per atom)");
  const struct {
    const char* label[4];
    long double total;
    EosParts parts;
    const char* unit;
  } parted[] = {
      {{"P", "P electron", "P ion", "P bonding"}, state.pressure, state.pressureParts, "GPa"},
      {{"E", "E electron", "E ion", "E bonding"}, state.energy, state.energyParts, "MJ/kg"},
      {{"F", "F electron", "F ion", "F bonding"}, state.freeEnergy, state.freeEnergyParts, "MJ/kg"},
      {{"S", "S electron", "S ion", "S bonding"}, state.entropy, state.entropyParts, "MJ/kg/K"},
  };
  for (const auto& p : parted) {
    ReportLine(&out, p.label[0], number(p.total), p.unit);
    for (int k = 0; k < 3; ++k)
      ReportLine(&out, p.label[k + 1], number(PartOf(p.parts, k)), p.unit);
  }
  ReportLine(&out, "C_V", number(state.heatCapacity), "MJ/kg/K");
  ReportLine(&out, "dP/dT", number(state.dPdT), "GPa/K (at fixed density)");
  ReportLine(&out, "dP/drho", number(state.dPdRho), "GPa cm3/g (at fixed T)");
  if (std::isfinite(state.soundSpeed)) {
    ReportLine(&out, "c_s", number(state.soundSpeed), "km/s (adiabatic sound speed)");
  } else {
    ReportLine(&out, "c_s", "not real", "(the sound speed, inside the van der Waals loop)");
  }
  ReportLine(&out, "Gruneisen", number(state.gruneisen), "");
  ReportLine(&out, "phase", PhaseName(state.phase), "");
  ReportLine(&out, "error", SignificantText(state.relativeError, 2, false),
             "(relative, estimated bound)");
  return out;
}

std::string EosReportJson(const EosState& state, int digits) {
  JsonObject json;
  StateJson(json, state, digits);
  return json.Finish();
}

std::string EosJsonLine(const EosState& state, int digits) {
  JsonObject json(true);
  StateJson(json, state, digits);
  return json.Finish();
}

std::vector<std::string> EosCsvColumns() {
  const EosState none;
  std::vector<std::string> columns{"material"};
  for (const Quantity& q : Leading(none)) columns.emplace_back(q.key);
  for (const Parts& p : PartsOf(none)) {
    for (const char* part : kPartNames) columns.push_back(std::string(p.key) + "." + part);
  }
  for (const Quantity& q : Trailing(none)) columns.emplace_back(q.key);
  columns.emplace_back("phase");
  columns.emplace_back("relative_error");
  return columns;
}

std::vector<std::string> EosCsvFields(const EosState& state, int digits) {
  auto put = [digits](const Quantity& q) {
    if (!std::isfinite(q.value)) return std::string();
    return q.echoed ? InputNumberText(q.value) : SignificantText(q.value, digits, false);
  };
  std::vector<std::string> fields{state.material};
  for (const Quantity& q : Leading(state)) fields.push_back(put(q));
  for (const Parts& p : PartsOf(state)) {
    for (int k = 0; k < 3; ++k) fields.push_back(put({"", PartOf(p.parts, k)}));
  }
  for (const Quantity& q : Trailing(state)) fields.push_back(put(q));
  fields.emplace_back(PhaseName(state.phase));
  fields.push_back(SignificantText(state.relativeError, 3, false));
  return fields;
}

std::string EosReferenceText(const MaterialReference& reference, int digits) {
  auto number = [digits](long double v, const char* none) {
    return std::isfinite(v) ? SignificantText(v, digits, true) : std::string(none);
  };
  auto echoed = [](long double v) {
    return std::isfinite(v) ? InputNumberText(v) : std::string("none built in");
  };
  std::string out;
  ReportLine(&out, "material", reference.material, "");
  ReportLine(&out, "Z", InputNumberText(reference.z), "(mean per atom)");
  ReportLine(&out, "A", InputNumberText(reference.molarMass), "g/mol (mean per atom)");
  ReportLine(&out, "rho0", echoed(reference.referenceDensity), "g/cm3 (reference density)");
  ReportLine(&out, "B0", echoed(reference.bulkModulus), "GPa (bulk modulus)");
  ReportLine(&out, "E_coh", number(reference.cohesiveEnergy, "none"),
             "eV/atom (the model's cohesive energy)");
  ReportLine(&out, "E_coh", echoed(reference.measuredCohesiveEnergy), "eV/atom (measured)");
  ReportLine(&out, "source", reference.source.empty() ? "none" : reference.source, "");
  return out;
}

std::string EosReferenceJson(const MaterialReference& reference, int digits) {
  auto echoed = [](JsonObject& json, const char* key, long double v) {
    if (std::isfinite(v)) {
      json.NumberText(key, InputNumberText(v));
    } else {
      json.Null(key);
    }
  };
  JsonObject json;
  json.Text("material", JsonText(reference.material).c_str());
  echoed(json, "Z", reference.z);
  echoed(json, "A", reference.molarMass);
  echoed(json, "reference_density_g_cm3", reference.referenceDensity);
  echoed(json, "bulk_modulus_GPa", reference.bulkModulus);
  json.Number("cohesive_energy_eV", reference.cohesiveEnergy, digits);
  echoed(json, "measured_cohesive_energy_eV", reference.measuredCohesiveEnergy);
  json.Text("source", JsonText(reference.source).c_str());
  return json.Finish();
}

}  // namespace tfion
