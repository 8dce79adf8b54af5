// One ion's row. The neutral atom's x0 and r0 are infinite and written as
// "inf", which spreadsheet and numeric readers take as infinity.
#include "batch/batch_ion_row.h"

#include <algorithm>

#include "writers/csv_text.h"
#include "precise/solve_ion.h"

namespace tfion {

std::vector<std::string> BatchColumns() {
  return {"q",           "b (bohr)",   "x0",          "r0 (bohr)",
          "slope -phi'(0)", "Ef (hartree)", "electrons", "<r> (bohr)",
          "E (hartree)", "relative error estimate"};
}

BatchIonResult SolveBatchIon(long double z, long double n) {
  const IonSolution solution = SolveIon(z, n);
  if (solution.status != SolveStatus::kSolved) return {false, {}, solution.reason};
  const IonQuantities& ion = solution.quantities;
  const IonErrors& e = ion.error;
  const long double error = std::max({e.x0, e.slope0, e.electrons, e.meanRadius, e.energy});
  return {true,
          {CsvNumber(ion.q), CsvNumber(ion.b), CsvNumber(ion.x0), CsvNumber(ion.r0),
           CsvNumber(ion.slope0), CsvNumber(ion.ef), CsvNumber(ion.electrons),
           CsvNumber(ion.meanRadius), CsvNumber(ion.energy), CsvNumber(error)},
          ""};
}

}  // namespace tfion
