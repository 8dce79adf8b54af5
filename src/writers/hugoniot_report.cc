// The Hugoniot's columns are listed once, with each point's value beside
// its key, so that the CSV header, its rows and the JSON lines cannot
// disagree on the order.
#include "writers/hugoniot_report.h"

#include <vector>

#include "writers/csv_text.h"
#include "writers/ion_report.h"
#include "writers/json_object.h"
#include "writers/number_text.h"

namespace tfion {
namespace {

struct Column {
  const char* key;
  long double value;
};

std::vector<Column> Columns(const HugoniotState& p) {
  return {{"density_g_cm3", p.density},        {"compression", p.compression},
          {"temperature_eV", p.temperatureEv}, {"pressure_GPa", p.pressure},
          {"energy_MJ_kg", p.energy},          {"us_km_s", p.shockSpeed},
          {"up_km_s", p.particleSpeed}};
}

}  // namespace

std::string HugoniotCsvHeader() {
  std::vector<std::string> names;
  for (const Column& column : Columns(HugoniotState{})) names.emplace_back(column.key);
  return CsvRow(names);
}

std::string HugoniotCsvRow(const HugoniotState& point, int digits) {
  std::vector<std::string> fields;
  for (const Column& column : Columns(point)) {
    fields.push_back(SignificantText(column.value, digits, false));
  }
  return CsvRow(fields);
}

std::string HugoniotJsonLine(const HugoniotState& point, int digits) {
  JsonObject json(true);
  for (const Column& column : Columns(point)) json.Number(column.key, column.value, digits);
  return json.Finish();
}

std::string CriticalPointText(const CriticalPoint& point, int digits) {
  std::string out;
  ReportLine(&out, "material", point.material, "");
  ReportLine(&out, "rho_c", SignificantText(point.density, digits, true), "g/cm3");
  ReportLine(&out, "T_c", SignificantText(point.temperatureEv, digits, true), "eV");
  ReportLine(&out, "T_c", SignificantText(point.temperatureK, digits, true), "K");
  ReportLine(&out, "P_c", SignificantText(point.pressure, digits, true), "GPa");
  return out;
}

std::string CriticalPointJson(const CriticalPoint& point, int digits) {
  JsonObject json;
  json.Text("material", point.material.c_str());
  json.Number("critical_density_g_cm3", point.density, digits);
  json.Number("critical_temperature_eV", point.temperatureEv, digits);
  json.Number("critical_temperature_K", point.temperatureK, digits);
  json.Number("critical_pressure_GPa", point.pressure, digits);
  return json.Finish();
}

}  // namespace tfion
