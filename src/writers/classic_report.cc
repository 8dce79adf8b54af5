// The classic numbers are singles: JSON gives them with 9 significant digits,
// which name each single exactly, and beside them the texts the dialogue
// prints. A relative difference is (classic - precise) / precise.
#include "writers/classic_report.h"

#include <algorithm>

#include "textout/free_number.h"
#include "writers/ion_report.h"
#include "writers/json_object.h"
#include "writers/number_text.h"

namespace tfion {
namespace {

// Turns the classic scheme's result into text rows or JSON, either alone or beside the precise
// solution. Classic singles reach the text forms through DialogueText and the JSON numbers through
// Wide with nine digits. The two side-by-side reports fill the same table of compared quantities
// first and take their values and differences from it, so text and JSON agree. Both JSON reports
// also share ClassicNumbers and PrintedTexts, which use one set of keys.
constexpr int kSingleDigits = 9;

// A single for the JSON writer, which takes extended values; exact.
long double Wide(float value) { return static_cast<long double>(value); }

// Joins the answers with single blanks: "10" and "9" give "10 9", and an empty list gives an empty
// string. The test looks at the text so far, so an empty answer at the front adds no blank.
std::string Answers(const ClassicSchemeResult& classic) {
  std::string text;
  for (const std::string& answer : classic.answers) {
    if (!text.empty()) text += ' ';
    text += answer;
  }
  return text;
}

// The quantities both schemes give, in the order printed.
struct Compared {
  // Both pointers refer to string literals, so a row can be copied without owning anything.
  const char* label;  // text form
  const char* key;    // JSON
  long double precise;
  // Stays a single because DialogueText takes a float; RelativeDifference widens it when it needs
  // to.
  float classic;
};

// The parameter is a reference to an array of exactly five, so a caller with another size does not
// compile. A new quantity needs the size changed here and in both callers.
void ComparedQuantities(const Quantities& precise, const ClassicSchemeResult& classic,
                        Compared (&out)[5]) {
  out[0] = {"x0", "x0", precise.x0.value, classic.x0};
  out[1] = {"r0 (bohr)", "r0", precise.r0.value, classic.r0};
  out[2] = {"electrons", "electrons", precise.electrons.value, classic.electrons};
  out[3] = {"Ef (hartree)", "Ef", precise.ef.value, classic.ef};
  out[4] = {"<r> (bohr)", "mean_radius", precise.meanRadius.value, classic.meanRadius};
}

long double RelativeDifference(const Compared& c) {
  // Widened before subtracting, so the difference is formed in extended precision: 10.5 against 10
  // gives 0.05, and a negative result means the classic value is the lower one for a positive
  // quantity. A precise value of zero gives infinity or NaN, which the text prints as a word and
  // the JSON as null.
  return (static_cast<long double>(c.classic) - c.precise) / c.precise;
}

void Pad(std::string* line, std::size_t column) {
  // Keeps at least one blank after the cell and never shortens the line: for column 14, a line of
  // 2 characters grows to 14, and one of 14 grows to 15.
  line->resize(std::max(line->size() + 1, column), ' ');
}

// Writes into whichever object is open: the top level in ClassicReportJson, the nested "classic"
// in BothReportJson.
void ClassicNumbers(JsonObject& json, const ClassicSchemeResult& classic) {
  json.Number("f0", Wide(classic.f0), kSingleDigits);
  json.Number("x0", Wide(classic.x0), kSingleDigits);
  json.Number("r0", Wide(classic.r0), kSingleDigits);
  json.Number("electrons", Wide(classic.electrons), kSingleDigits);
  json.Number("Ef", Wide(classic.ef), kSingleDigits);
  json.Number("mean_radius", Wide(classic.meanRadius), kSingleDigits);
}

void PrintedTexts(JsonObject& json, const ClassicSchemeResult& classic) {
  // The temporary strings behind c_str() live until the end of this whole statement, and Text
  // copies the characters at once, so no pointer outlives its string.
  json.Begin("printed")
      .Text("f0", DialogueText(classic.f0).c_str())
      .Text("x0", DialogueText(classic.x0).c_str())
      .Text("r0", DialogueText(classic.r0).c_str())
      .Text("electrons", DialogueText(classic.electrons).c_str())
      .Text("Ef", DialogueText(classic.ef).c_str())
      .Text("mean_radius", DialogueText(classic.meanRadius).c_str())
      .End();
}

}  // namespace

std::string DialogueText(float value) {
  std::string text = FormatFreeNumber(value);
  // Takes off one leading blank only; a text that starts otherwise is returned as it came.
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text;
}

std::string ClassicReportText(const ClassicSchemeResult& classic) {
  std::string out;
  ReportLine(&out, "Z", DialogueText(classic.z), "");
  ReportLine(&out, "N", DialogueText(classic.n), "");
  ReportLine(&out, "method", "classic, NP = " + DialogueText(classic.intervals), "");
  ReportLine(&out, "radii", Answers(classic), "");
  ReportLine(&out, "passes", std::to_string(classic.passes.size()), "");
  ReportLine(&out, "f(0)", DialogueText(classic.f0), "");
  ReportLine(&out, "x0", DialogueText(classic.x0), "");
  ReportLine(&out, "r0", DialogueText(classic.r0), "bohr");
  ReportLine(&out, "electrons", DialogueText(classic.electrons), "");
  ReportLine(&out, "Ef", DialogueText(classic.ef), "hartree");
  ReportLine(&out, "<r>", DialogueText(classic.meanRadius), "bohr");
  return out;
}

std::string ClassicReportJson(const ClassicSchemeResult& classic) {
  JsonObject json;
  json.Number("Z", Wide(classic.z), kSingleDigits).Number("N", Wide(classic.n), kSingleDigits);
  json.Text("method", "classic").Number("NP", Wide(classic.intervals), kSingleDigits);
  ClassicNumbers(json, classic);
  PrintedTexts(json, classic);
  json.TextList("answers", classic.answers);
  json.Integer("passes", static_cast<long long>(classic.passes.size()));
  json.Begin("units").Text("length", "bohr").Text("energy", "hartree").End();
  return json.Finish();
}

std::string BothReportText(const Quantities& precise, const EchoedIon& echo,
                           const ClassicSchemeResult& classic, int digits) {
  constexpr std::size_t kPreciseColumn = 14;
  // Besides its digits, a number may need a sign, a point and an exponent of up to six characters
  // such as "e-4000". That is eight, so nine leaves a blank before the classic column. With 15
  // digits the columns start at 14, 38 and 53.
  const std::size_t classicColumn = kPreciseColumn + static_cast<std::size_t>(digits) + 9;
  const std::size_t differenceColumn = classicColumn + 15;
  auto row = [&](const std::string& label, const std::string& a, const std::string& b,
                 const std::string& c) {
    std::string line = label;
    Pad(&line, kPreciseColumn);
    line += a;
    Pad(&line, classicColumn);
    line += b;
    Pad(&line, differenceColumn);
    line += c;
    // Rows with an empty last cell would otherwise end in padding. On an all-blank line the search
    // gives npos, and npos + 1 wraps to 0, so everything is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line + "\n";
  };
  std::string out;
  out += row("Z", echo.z, DialogueText(classic.z), "");
  out += row("N", echo.n, DialogueText(classic.n), "");
  // NP belongs to the classic scheme alone, so the precise cell stays empty.
  out += row("NP", "", DialogueText(classic.intervals), "");
  out += row("", "precise", "classic", "relative difference");
  Compared compared[5];
  ComparedQuantities(precise, classic, compared);
  for (const Compared& c : compared) {
    // The precise value keeps its trailing zeros to show all the digits asked for; the difference
    // needs only two digits and drops them.
    out += row(c.label, SignificantText(c.precise, digits, true), DialogueText(c.classic),
               SignificantText(RelativeDifference(c), 2, false));
  }
  return out;
}

std::string BothReportJson(const Quantities& precise, const EchoedIon& echo,
                           const ClassicSchemeResult& classic, int digits) {
  Compared compared[5];
  ComparedQuantities(precise, classic, compared);
  JsonObject json;
  // Taken from the echo, not from the classic singles, so the object names the ion with the
  // decimals typed.
  json.NumberText("Z", echo.z).NumberText("N", echo.n);
  json.Text("method", "both").Number("NP", Wide(classic.intervals), kSingleDigits);
  json.Begin("precise");
  for (const Compared& c : compared) json.Number(c.key, c.precise, digits);
  json.End();
  json.Begin("classic");
  ClassicNumbers(json, classic);
  json.End();
  json.Begin("relative_difference");
  // Uses the same keys as "precise", so a reader can match the objects key by key. The classic
  // object has "f0" as well, which has no counterpart here.
  for (const Compared& c : compared) json.Number(c.key, RelativeDifference(c), 3);
  json.End();
  PrintedTexts(json, classic);
  json.TextList("answers", classic.answers);
  json.Integer("passes", static_cast<long long>(classic.passes.size()));
  json.Begin("units").Text("length", "bohr").Text("energy", "hartree").End();
  return json.Finish();
}

}  // namespace tfion
