// Parsing a cell's batch line: the fields as an ion's line has them, each
// number through the library's decimal reading, the state through its
// checks, so a line and the command's arguments are refused alike.
#include "batch/cell_batch_line.h"

#include <vector>

#include "batch/batch_fields.h"
#include "core/blank_text.h"

namespace tfion {

CellBatchLine ParseCellBatchLine(std::string_view line) {
  CellBatchLine parsed;
  const std::string_view text = TrimBlanks(line.substr(0, line.find('#')));
  if (text.empty()) return parsed;
  parsed.kind = CellBatchLine::Kind::kBad;
  if (text.find('\0') != std::string_view::npos) {
    parsed.reason = "the line holds a NUL byte";
    return parsed;
  }
  std::vector<std::string_view> fields;
  if (!SplitFields(text, fields, parsed.reason)) return parsed;
  if (fields.size() != 4) {
    parsed.reason = "expected four numbers, Z, A, the density and T; found " +
                    (fields.size() == 1 ? std::string("one") : std::to_string(fields.size()));
    return parsed;
  }
  const char* names[4] = {"Z", "A", "the density", "the temperature"};
  long double values[4] = {0, 0, 0, 0};
  for (std::size_t k = 0; k < 4; ++k) {
    parsed.reason = ReadCellNumber(names[k], fields[k], &values[k]).reason;
    if (!parsed.reason.empty()) return parsed;
  }
  // Read in the line's order, Z first, then given to the library as values.
  parsed.input = CellOfDensity(values[0], values[2], values[1], values[3]);
  parsed.reason = CheckCell(parsed.input).reason;
  if (parsed.reason.empty()) parsed.kind = CellBatchLine::Kind::kCell;
  return parsed;
}

}  // namespace tfion
