// One line of a batch of cells: "Z A RHO T", the nuclear charge, the molar
// mass (g/mol), the mass density (g/cm^3) and the temperature (eV),
// separated by blanks or by commas, `#` starting a comment, as a batch of
// ions writes its lines. The numbers are read and checked as `tfion cell`
// reads its arguments.
#pragma once

#include <string>
#include <string_view>

#include <tfion/cell.h>

namespace tfion {

struct CellBatchLine {
  enum class Kind { kEmpty, kCell, kBad };
  Kind kind = Kind::kEmpty;
  CellRequest input;   // a state the model has, its numbers as values (when kCell)
  std::string reason;  // why the line is refused (when kBad)
};

// Reads one line (without its line feed; a trailing CR is taken as a blank).
CellBatchLine ParseCellBatchLine(std::string_view line);

}  // namespace tfion
