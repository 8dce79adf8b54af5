// The solved ion as the command prints it: the text form, one quantity a
// line with its unit, or one JSON object with the inputs, the quantities and
// the error estimate.
#pragma once

#include <string>

#include "precise/ion_solution.h"

namespace tfion {

// One line of the text form: the label padded to its column, the value and
// the unit (none when empty).
void ReportLine(std::string* out, const char* label, const std::string& value, const char* unit);

// The text form with `digits` significant digits (1 to 21).
std::string IonReportText(const IonQuantities& ion, int digits);

// The JSON object: 17 significant digits, null for the neutral atom's x0 and r0.
std::string IonReportJson(const IonQuantities& ion);

}  // namespace tfion
