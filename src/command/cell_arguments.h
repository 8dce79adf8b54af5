// The arguments of `tfion cell`: Z, the cell's size (--density RHO with
// --mass A, or --radius R), --temperature T, the forms of the answer
// (--format, --digits), and the table's options (ranges FROM:TO:COUNT,
// --linear, --jobs, --batch, --plot, --force), read into a request or
// refused with a one-line reason. A request is always one the model takes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <tfion/cell.h>

namespace tfion {

// The most states one table may hold (each state's row waits in memory
// until the rows before it are written).
inline constexpr std::size_t kMaxCellStates = 100000;

// A value of --density or --temperature: one number, or COUNT values from
// FROM to TO.
struct CellValues {
  long double from = 0.0L;
  long double to = 0.0L;
  std::size_t count = 1;
  bool range = false;  // given as FROM:TO:COUNT
};

enum class CellFormat { kText, kJson };

struct CellRequest {
  CellInput state;  // one state, or the first of the ranges; Z, A, R as given
  CellValues density;
  CellValues temperature;
  bool linear = false;  // --linear: ranges spaced evenly, not in the logarithm
  int digits = 0;       // --digits; 0: the form's own (16 text, 17 JSON and CSV)
  CellFormat format = CellFormat::kText;
  unsigned jobs = 0;      // threads of a table; 0: the cores
  std::string batchPath;  // --batch, "-" for standard input; "" for none
  std::string plotPath;   // --plot; "" for none
  bool force = false;     // replace an existing plot file
  bool help = false;      // --help: print the usage and nothing else
  bool version = false;   // --version: print the version and nothing else

  bool Table() const { return density.range || temperature.range || !batchPath.empty(); }
};

struct ParsedCellArguments {
  CellRequest request;
  std::string error;  // empty when the arguments are good
};

// The usage text of `tfion cell`, ending in a newline.
std::string CellUsage();

// Reads the arguments that follow "cell" with the one option reader.
// Every refusal is one line, bytes of the arguments that are not printable
// shown escaped.
ParsedCellArguments ParseCellArguments(const std::vector<std::string>& args);

// The values of a range, from FROM to TO exactly, spaced evenly in the
// logarithm (FROM > 0) or, with `linear`, evenly; one value when not a range.
std::vector<long double> CellValueList(const CellValues& values, bool linear);

}  // namespace tfion
