// The arguments of `tfion cell`: Z, the cell's size (--density RHO with
// --mass A, or --radius R), --temperature T, the forms of the answer
// (--format, --digits), and the table's options (ranges FROM:TO:COUNT and
// lists of them, --linear, --jobs, --batch, --plot, --force), read into a request or
// refused with a one-line reason. A request is always one the model takes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <tfion/cell.h>

#include "command/table_options.h"
#include "command/value_list.h"

namespace tfion {

struct CellArguments {
  CellRequest state;  // one state, or the first of the ranges, its numbers as values
  CellValues density;
  CellValues temperature;
  bool linearDensity = false;      // --linear density (or both): spaced evenly, not in the log
  bool linearTemperature = false;  // --linear temperature (or both)
  int digits = 0;                  // --digits; 0: the form's own (16 text, 17 JSON and CSV)
  CellFormat format = CellFormat::kText;  // --format; a table without it is CSV
  unsigned jobs = 0;                      // threads of a table; 0: the cores
  std::string batchPath;                  // --batch, "-" for standard input; "" for none
  std::string plotPath;                   // --plot; "" for none
  bool force = false;                     // replace an existing plot file
  bool corrections = false;               // --corrections: the quantum and exchange correction
  bool help = false;                      // --help: print the usage and nothing else
  bool version = false;                   // --version: print the version and nothing else

  bool Table() const { return density.range || temperature.range || !batchPath.empty(); }
};

struct ParsedCellArguments {
  CellArguments request;
  std::string error;  // empty when the arguments are good
};

// The names under which the library's reasons show the command's options
// ("--density needs --mass A, the molar mass in g/mol").
const CellNames& CellCommandNames();

// The usage text of `tfion cell`, ending in a newline.
std::string CellUsage();

// Reads the arguments that follow "cell" with the one option reader.
// Every refusal is one line, bytes of the arguments that are not printable
// shown escaped.
ParsedCellArguments ParseCellArguments(const std::vector<std::string>& args);

}  // namespace tfion
