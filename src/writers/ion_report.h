// The solved ion as the command prints it: the text form, one quantity a
// line with its unit, or one JSON object with the inputs, the quantities and
// the error estimate, indented or as one line of JSON Lines. Z and N are
// echoed as given (the typed decimals in their normal form).
#pragma once

#include <cstddef>
#include <string>

#include <tfion/ion.h>

#include "writers/echoed_ion.h"

namespace tfion {

// One line of the text form: the label padded to its column, the value and
// the unit (none when empty).
void ReportLine(std::string* out, const char* label, const std::string& value, const char* unit);

// The text form with `digits` significant digits (1 to 21); the corrections,
// when computed, as the lines Scott, exchange, quantum and corrected after E.
std::string IonReportText(const Quantities& ion, const EchoedIon& echo, int digits);

// The JSON object with `digits` significant digits (1 to 21), null for the
// neutral atom's x0 and r0; Z and N are JSON numbers in the echo's text.
std::string IonReportJson(const Quantities& ion, const EchoedIon& echo, int digits);

// The same object on one line with no blanks, 17 significant digits, after
// a first key "line": the number of the batch line the ion came from.
std::string IonJsonLine(const Quantities& ion, const EchoedIon& echo, std::size_t line);

}  // namespace tfion
