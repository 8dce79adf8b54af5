// Labels are padded to one column so the values line up; infinite radii are
// written as the word, never as a number. The energy's corrections, when
// computed, follow E in both forms.
#include "writers/ion_report.h"

#include <algorithm>
#include <cmath>

#include "writers/json_object.h"
#include "writers/number_text.h"

namespace tfion {
namespace {

void IonJson(JsonObject& json, const Quantities& ion, const EchoedIon& echo, int digits) {
  json.NumberText("Z", echo.z).NumberText("N", echo.n);
  json.Number("q", ion.q, digits).Number("b", ion.b, digits);
  json.Number("x0", ion.neutral ? HUGE_VALL : ion.x0.value, digits);
  json.Number("r0", ion.neutral ? HUGE_VALL : ion.r0.value, digits);
  json.Number("minus_phi_prime_0", ion.minusPhiPrime0.value, digits);
  json.Number("Ef", ion.ef.value, digits);
  json.Number("electrons", ion.electrons.value, digits);
  json.Number("mean_radius", ion.meanRadius.value, digits);
  json.Number("E", ion.energy.value, digits);
  const Corrections& c = ion.corrections;
  if (c.computed) {
    json.Number("E_scott", c.scott.value, digits).Number("E_exchange", c.exchange.value, digits);
    json.Number("E_quantum", c.quantum.value, digits);
    json.Number("E_corrected", c.corrected.value, digits);
  }
  // The estimates are bounds, not values: three digits say all they mean.
  json.Begin("relative_error")
      .Number("x0", ion.neutral ? HUGE_VALL : ion.x0.error, 3)
      .Number("minus_phi_prime_0", ion.minusPhiPrime0.error, 3)
      .Number("electrons", ion.electrons.error, 3)
      .Number("mean_radius", ion.meanRadius.error, 3)
      .Number("E", ion.energy.error, 3);
  if (c.computed) {
    json.Number("E_exchange", c.exchange.error, 3).Number("E_quantum", c.quantum.error, 3);
    json.Number("E_corrected", c.corrected.error, 3);
  }
  json.End();
  json.Begin("units").Text("length", "bohr").Text("energy", "hartree").End();
  json.Integer("shots", ion.shots);
}

}  // namespace

void ReportLine(std::string* out, const char* label, const std::string& value, const char* unit) {
  std::string line = label;
  line.resize(std::max<std::size_t>(line.size() + 1, 11), ' ');
  line += value;
  if (unit[0] != '\0') {
    line += ' ';
    line += unit;
  }
  *out += line;
  *out += '\n';
}

std::string IonReportText(const Quantities& ion, const EchoedIon& echo, int digits) {
  auto number = [digits](long double v) { return SignificantText(v, digits, true); };
  std::string out;
  ReportLine(&out, "Z", echo.z, "");
  ReportLine(&out, "N", echo.n, ion.neutral ? "(neutral atom)" : "");
  ReportLine(&out, "q", number(ion.q), "");
  ReportLine(&out, "b", number(ion.b), "bohr");
  ReportLine(&out, "x0", ion.neutral ? "infinite" : number(ion.x0.value), "");
  ReportLine(&out, "r0", ion.neutral ? "infinite" : number(ion.r0.value),
             ion.neutral ? "" : "bohr");
  ReportLine(&out, "-phi'(0)", number(ion.minusPhiPrime0.value), "");
  ReportLine(&out, "Ef", number(ion.ef.value), "hartree");
  ReportLine(&out, "electrons", number(ion.electrons.value), "");
  ReportLine(&out, "<r>", number(ion.meanRadius.value), "bohr");
  ReportLine(&out, "E", number(ion.energy.value), "hartree");
  if (ion.corrections.computed) {
    const Corrections& c = ion.corrections;
    ReportLine(&out, "Scott", number(c.scott.value), "hartree");
    ReportLine(&out, "exchange", number(c.exchange.value), "hartree");
    ReportLine(&out, "quantum", number(c.quantum.value), "hartree");
    ReportLine(&out, "corrected", number(c.corrected.value), "hartree");
  }
  ReportLine(&out, "error", SignificantText(ion.largestError, 2, false),
             "(relative, estimated bound)");
  return out;
}

std::string IonReportJson(const Quantities& ion, const EchoedIon& echo, int digits) {
  JsonObject json;
  IonJson(json, ion, echo, digits);
  return json.Finish();
}

std::string IonJsonLine(const Quantities& ion, const EchoedIon& echo, std::size_t line) {
  JsonObject json(true);
  json.Integer("line", static_cast<long long>(line));
  IonJson(json, ion, echo, 17);
  return json.Finish();
}

}  // namespace tfion
