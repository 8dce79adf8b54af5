// One ion's row. Z and N are echoed as typed (in their normal form); the
// neutral atom's x0 and r0 are infinite, written as "inf" in CSV, which
// spreadsheet and numeric readers take as infinity, and as null in JSON.
#include "batch/batch_ion_row.h"

#include <string>
#include <vector>

#include <tfion/ion.h>

#include "writers/csv_text.h"
#include "writers/ion_report.h"

namespace tfion {

std::string BatchCsvHeader(bool corrections) {
  std::vector<std::string> names = {"line",
                                    "Z",
                                    "N",
                                    "q",
                                    "b (bohr)",
                                    "x0",
                                    "r0 (bohr)",
                                    "slope -phi'(0)",
                                    "Ef (hartree)",
                                    "electrons",
                                    "<r> (bohr)",
                                    "E (hartree)",
                                    "relative error estimate"};
  if (corrections) {
    names.insert(names.end(), {"E_scott (hartree)", "E_exchange (hartree)", "E_quantum (hartree)",
                               "E_corrected (hartree)"});
  }
  return CsvRow(names);
}

std::string BatchCsvRow(const BatchEntry& entry, const Quantities& ion) {
  const BatchLine& typed = entry.line;
  std::vector<std::string> fields = {std::to_string(entry.lineNumber),
                                     typed.echo.z,
                                     typed.echo.n,
                                     CsvNumber(ion.q),
                                     CsvNumber(ion.b),
                                     CsvNumber(ion.x0.value),
                                     CsvNumber(ion.r0.value),
                                     CsvNumber(ion.minusPhiPrime0.value),
                                     CsvNumber(ion.ef.value),
                                     CsvNumber(ion.electrons.value),
                                     CsvNumber(ion.meanRadius.value),
                                     CsvNumber(ion.energy.value),
                                     CsvNumber(ion.largestError)};
  const Corrections& c = ion.corrections;
  if (c.computed) {
    fields.insert(fields.end(), {CsvNumber(c.scott.value), CsvNumber(c.exchange.value),
                                 CsvNumber(c.quantum.value), CsvNumber(c.corrected.value)});
  }
  return CsvRow(fields);
}

std::string BatchJsonLine(const BatchEntry& entry, const Quantities& ion) {
  return IonJsonLine(ion, entry.line.echo, entry.lineNumber);
}

}  // namespace tfion
