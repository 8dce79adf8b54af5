// The columns of a batch's CSV and the row of one ion: every quantity of the
// solved ion with its unit, and the solver's estimate of its relative error.
#pragma once

#include <string>
#include <vector>

#include "batch/batch_run.h"

namespace tfion {

// The column names after "line", "Z" and "N".
std::vector<std::string> BatchColumns();

// Solves the ion and gives its fields, or the reason it has none.
BatchIonResult SolveBatchIon(long double z, long double n);

}  // namespace tfion
