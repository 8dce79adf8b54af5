// The cell's reports. The text form pads its labels to one column, as the
// ion's does; values that do not apply leave their line out of the text,
// are null in JSON and an empty field in CSV, which CSV readers take as a
// missing value.
#include "writers/cell_report.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "writers/csv_text.h"
#include "writers/ion_report.h"
#include "writers/json_object.h"
#include "writers/number_text.h"

namespace tfion {

namespace {

// The fewest significant digits whose text reads back as value (21 always
// do, since a long double has a 64-bit significand), but enough to write a
// whole number below 1e17 without an exponent: "10", not "1e+01".
int ShortestDigits(long double value) {
  if (!std::isfinite(value) || value == 0.0L) return 1;
  const int whole = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
  for (int digits = 1; digits < 21; ++digits) {
    if (std::strtold(SignificantText(value, digits, false).c_str(), nullptr) == value) {
      return std::max(digits, std::min(whole, 17));
    }
  }
  return 21;
}

// An input is echoed as a quantity: a zero typed "-0" is the zero, "0".
long double AsQuantity(long double value) { return value == 0.0L ? 0.0L : value; }

}  // namespace

std::string InputNumberText(long double value) {
  value = AsQuantity(value);
  return SignificantText(value, ShortestDigits(value), false);
}

std::string CellReportText(const CellState& state, int digits) {
  auto number = [digits](long double v) { return SignificantText(v, digits, true); };
  const bool byRadius = state.size == CellSize::kRadius;
  std::string out;
  ReportLine(&out, "Z", InputNumberText(state.z), "");
  if (std::isfinite(state.molarMass)) {
    ReportLine(&out, "A", InputNumberText(state.molarMass), "g/mol");
  }
  if (std::isfinite(state.density)) {
    ReportLine(&out, "density", byRadius ? number(state.density) : InputNumberText(state.density),
               "g/cm3");
  }
  ReportLine(&out, "T", InputNumberText(state.temperatureEv), "eV");
  ReportLine(&out, "R", byRadius ? InputNumberText(state.radius) : number(state.radius), "bohr");
  ReportLine(&out, "x0", number(state.x0), "");
  ReportLine(&out, "mu", number(state.mu.value), "hartree");
  ReportLine(&out, "Z*", number(state.zstar.value), "");
  if (std::isfinite(state.zstarMoreFit)) {
    ReportLine(&out, "Z* fit", number(state.zstarMoreFit), "(More's fit)");
  }
  ReportLine(&out, "P", number(state.pressure.value), "hartree/bohr3");
  ReportLine(&out, "P", number(state.pressureGpa.value), "GPa");
  ReportLine(&out, "E", number(state.energy.value), "hartree");
  ReportLine(&out, "F", number(state.freeEnergy.value), "hartree");
  ReportLine(&out, "S", number(state.entropy.value), "kB");
  ReportLine(&out, "electrons", number(state.electrons.value), "");
  ReportLine(&out, "error", SignificantText(state.relativeError, 2, false),
             "(relative, estimated bound)");
  if (!state.corrected) return out;
  const CellCorrection& d = state.delta;
  const CellCorrection& w = state.withDelta;
  ReportLine(&out, "dmu", number(d.mu.value), "hartree (quantum and exchange correction)");
  ReportLine(&out, "dP", number(d.pressure.value), "hartree/bohr3");
  ReportLine(&out, "dP", number(d.pressureGpa.value), "GPa");
  ReportLine(&out, "dE", number(d.energy.value), "hartree");
  ReportLine(&out, "dF", number(d.freeEnergy.value), "hartree");
  ReportLine(&out, "dS", number(d.entropy.value), "kB");
  ReportLine(&out, "mu corr", number(w.mu.value), "hartree (corrected)");
  ReportLine(&out, "P corr", number(w.pressure.value), "hartree/bohr3");
  ReportLine(&out, "P corr", number(w.pressureGpa.value), "GPa");
  ReportLine(&out, "E corr", number(w.energy.value), "hartree");
  ReportLine(&out, "F corr", number(w.freeEnergy.value), "hartree");
  ReportLine(&out, "S corr", number(w.entropy.value), "kB");
  return out;
}

namespace {

// The keys and values of the one-state JSON, into `json`.
void CellJson(JsonObject& json, const CellState& state, int digits) {
  // The inputs as typed; NaN (a value that does not apply) gives null.
  const bool byRadius = state.size == CellSize::kRadius;
  auto input = [](long double value) { return ShortestDigits(value); };
  const long double temperature = AsQuantity(state.temperatureEv);
  json.Number("Z", state.z, input(state.z));
  json.Number("A", state.molarMass, input(state.molarMass));
  json.Number("density_g_cm3", state.density, byRadius ? digits : input(state.density));
  json.Number("temperature_eV", temperature, input(temperature));
  json.Number("radius_bohr", state.radius, byRadius ? input(state.radius) : digits);
  json.Number("x0", state.x0, digits);
  json.Number("mu_hartree", state.mu.value, digits);
  json.Number("zstar", state.zstar.value, digits);
  json.Number("zstar_more_fit", state.zstarMoreFit, digits);
  json.Number("pressure_hartree_bohr3", state.pressure.value, digits);
  json.Number("pressure_GPa", state.pressureGpa.value, digits);
  json.Number("energy_hartree", state.energy.value, digits);
  json.Number("free_energy_hartree", state.freeEnergy.value, digits);
  json.Number("entropy_kB", state.entropy.value, digits);
  json.Number("electrons", state.electrons.value, digits);
  json.Number("relative_error", state.relativeError, 3);
  if (!state.corrected) return;
  const CellCorrection& d = state.delta;
  const CellCorrection& w = state.withDelta;
  json.Number("delta_mu_hartree", d.mu.value, digits);
  json.Number("delta_pressure_hartree_bohr3", d.pressure.value, digits);
  json.Number("delta_pressure_GPa", d.pressureGpa.value, digits);
  json.Number("delta_energy_hartree", d.energy.value, digits);
  json.Number("delta_free_energy_hartree", d.freeEnergy.value, digits);
  json.Number("delta_entropy_kB", d.entropy.value, digits);
  json.Begin("corrected");
  json.Number("mu_hartree", w.mu.value, digits);
  json.Number("pressure_hartree_bohr3", w.pressure.value, digits);
  json.Number("pressure_GPa", w.pressureGpa.value, digits);
  json.Number("energy_hartree", w.energy.value, digits);
  json.Number("free_energy_hartree", w.freeEnergy.value, digits);
  json.Number("entropy_kB", w.entropy.value, digits);
  json.End();
  if (state.warning.empty()) {
    json.Null("warning");
  } else {
    json.Text("warning", state.warning.c_str());
  }
}

}  // namespace

std::string CellReportJson(const CellState& state, int digits) {
  JsonObject json;
  CellJson(json, state, digits);
  return json.Finish();
}

std::string CellJsonLine(const CellState& state, int digits, std::size_t line) {
  JsonObject json(true);
  if (line > 0) json.Integer("line", static_cast<long long>(line));
  CellJson(json, state, digits);
  return json.Finish();
}

std::vector<std::string> CellCsvColumns(bool corrections) {
  std::vector<std::string> columns = {"Z",
                                      "A (g/mol)",
                                      "density (g/cm3)",
                                      "T (eV)",
                                      "R (bohr)",
                                      "x0",
                                      "mu (hartree)",
                                      "Z*",
                                      "Z* (More's fit)",
                                      "P (hartree/bohr3)",
                                      "P (GPa)",
                                      "E (hartree)",
                                      "F (hartree)",
                                      "S (kB)",
                                      "electrons",
                                      "relative error estimate"};
  if (corrections) {
    columns.insert(
        columns.end(),
        {"dmu (hartree)", "dP (hartree/bohr3)", "dP (GPa)", "dE (hartree)", "dF (hartree)",
         "dS (kB)", "corrected mu (hartree)", "corrected P (hartree/bohr3)", "corrected P (GPa)",
         "corrected E (hartree)", "corrected F (hartree)", "corrected S (kB)", "warning"});
  }
  return columns;
}

std::vector<std::string> CellCsvFields(const CellState& state, int digits) {
  auto number = [digits](long double v) {
    return std::isfinite(v) ? SignificantText(v, digits, false) : std::string();
  };
  std::vector<std::string> fields = {number(state.z),
                                     number(state.molarMass),
                                     number(state.density),
                                     number(AsQuantity(state.temperatureEv)),
                                     number(state.radius),
                                     number(state.x0),
                                     number(state.mu.value),
                                     number(state.zstar.value),
                                     number(state.zstarMoreFit),
                                     number(state.pressure.value),
                                     number(state.pressureGpa.value),
                                     number(state.energy.value),
                                     number(state.freeEnergy.value),
                                     number(state.entropy.value),
                                     number(state.electrons.value),
                                     number(state.relativeError)};
  if (state.corrected) {
    const CellCorrection& d = state.delta;
    const CellCorrection& w = state.withDelta;
    fields.insert(fields.end(),
                  {number(d.mu.value), number(d.pressure.value), number(d.pressureGpa.value),
                   number(d.energy.value), number(d.freeEnergy.value), number(d.entropy.value),
                   number(w.mu.value), number(w.pressure.value), number(w.pressureGpa.value),
                   number(w.energy.value), number(w.freeEnergy.value), number(w.entropy.value),
                   state.warning});
  }
  return fields;
}

}  // namespace tfion
