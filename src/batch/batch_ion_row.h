// One ion's row of a batch: CSV with every quantity of the solved ion, its
// unit in the column's name and the solver's estimate of its relative error;
// or one line of JSON Lines with the keys of `tfion solve --format json`.
#pragma once

#include <string>

#include "batch/batch_run.h"

namespace tfion {

// The CSV's first line: "line", "Z", "N" and the quantities, each naming its
// unit, with its line feed.
std::string BatchCsvHeader();

// Solves the entry's ion and gives its CSV row, or the reason it has none.
BatchIonResult SolveBatchCsvRow(const BatchEntry& entry);

// Solves the entry's ion and gives its line of JSON Lines, or the reason.
BatchIonResult SolveBatchJsonLine(const BatchEntry& entry);

}  // namespace tfion
