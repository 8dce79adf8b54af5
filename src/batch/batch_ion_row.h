// One ion's row of a batch: CSV with every quantity of the solved ion, its
// unit in the column's name and the solver's estimate of its relative error;
// or one line of JSON Lines with the keys of `tfion solve --format json`.
#pragma once

#include <string>

#include <tfion/ion.h>

#include "batch/batch_run.h"

namespace tfion {

// The CSV's first line: "line", "Z", "N" and the quantities, each naming its
// unit, with its line feed; with `corrections`, their four columns at the end.
std::string BatchCsvHeader(bool corrections = false);

// The CSV row of the entry's solved ion, with its line feed (and the
// corrections' columns when they were computed).
std::string BatchCsvRow(const BatchEntry& entry, const Quantities& ion);

// The line of JSON Lines of the entry's solved ion, with its line feed.
std::string BatchJsonLine(const BatchEntry& entry, const Quantities& ion);

}  // namespace tfion
