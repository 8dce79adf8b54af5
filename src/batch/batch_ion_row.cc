// One ion's row. Z and N are echoed as typed (in their normal form); the
// neutral atom's x0 and r0 are infinite, written as "inf" in CSV, which
// spreadsheet and numeric readers take as infinity, and as null in JSON.
#include "batch/batch_ion_row.h"

#include "precise/ion_quantities.h"
#include "precise/solve_ion.h"
#include "writers/csv_text.h"
#include "writers/ion_report.h"

namespace tfion {

std::string BatchCsvHeader() {
  return CsvRow({"line", "Z", "N", "q", "b (bohr)", "x0", "r0 (bohr)", "slope -phi'(0)",
                 "Ef (hartree)", "electrons", "<r> (bohr)", "E (hartree)",
                 "relative error estimate"});
}

BatchIonResult SolveBatchCsvRow(const BatchEntry& entry) {
  const DecimalIon& typed = entry.line.ion;
  const IonSolution solution = SolveIon(typed.input);
  if (solution.status != SolveStatus::kSolved) return {false, "", solution.reason};
  const IonQuantities& ion = solution.quantities;
  return {true,
          CsvRow({std::to_string(entry.lineNumber), typed.echo.z, typed.echo.n, CsvNumber(ion.q),
                  CsvNumber(ion.b), CsvNumber(ion.x0), CsvNumber(ion.r0), CsvNumber(ion.slope0),
                  CsvNumber(ion.ef), CsvNumber(ion.electrons), CsvNumber(ion.meanRadius),
                  CsvNumber(ion.energy), CsvNumber(LargestError(ion.error))}),
          ""};
}

BatchIonResult SolveBatchJsonLine(const BatchEntry& entry) {
  const DecimalIon& typed = entry.line.ion;
  const IonSolution solution = SolveIon(typed.input);
  if (solution.status != SolveStatus::kSolved) return {false, "", solution.reason};
  return {true, IonJsonLine(solution.quantities, typed.echo, entry.lineNumber), ""};
}

}  // namespace tfion
