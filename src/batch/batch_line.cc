// Parsing of batch lines. The comma is only ever the separator, so "1,5" is
// two numbers, never one and a half.
#include "batch/batch_line.h"

#include <vector>

#include "batch/batch_fields.h"
#include "precise/decimal_number.h"
#include "textout/quoted_input.h"

namespace tfion {

BatchLine ParseBatchLine(std::string_view line) {
  BatchLine parsed;
  const std::size_t hash = line.find('#');
  const std::string_view text = TrimBlanks(line.substr(0, hash));
  if (text.empty()) return parsed;
  parsed.kind = BatchLine::Kind::kBad;
  if (text.find('\0') != std::string_view::npos) {
    parsed.reason = "the line holds a NUL byte";
    return parsed;
  }
  std::vector<std::string_view> fields;
  if (!SplitFields(text, fields, parsed.reason)) return parsed;
  if (fields.size() != 2) {
    parsed.reason = fields.size() == 1 ? "expected two numbers, Z and N; found one"
                                       : "expected two numbers, Z and N; found " +
                                             std::to_string(fields.size()) + " fields";
    return parsed;
  }
  Decimal values[2];
  for (std::size_t k = 0; k < 2; ++k) {
    if (!ParseDecimal(fields[k], &values[k])) {
      parsed.reason = std::string(k == 0 ? "Z" : "N") + " is not a number: " + QuoteInput(fields[k]);
      return parsed;
    }
    parsed.reason = UnderflowReason(k == 0 ? "Z" : "N", std::string(fields[k]));
    if (!parsed.reason.empty()) return parsed;
  }
  parsed.reason = ReadDecimalIon(values[0], values[1], &parsed.ion);
  if (!parsed.reason.empty()) return parsed;
  parsed.kind = BatchLine::Kind::kIon;
  return parsed;
}

}  // namespace tfion
