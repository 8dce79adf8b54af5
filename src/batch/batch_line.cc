// Parsing of batch lines. The comma is only ever the separator, so "1,5" is
// two numbers, never one and a half.
#include "batch/batch_line.h"

#include <vector>

#include "batch/batch_fields.h"
#include "precise/decimal_number.h"
#include "precise/solve_ion.h"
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
  long double values[2] = {0, 0};
  for (std::size_t k = 0; k < 2; ++k) {
    if (!ParseDecimal(std::string(fields[k]), &values[k])) {
      parsed.reason = std::string(k == 0 ? "Z" : "N") + " is not a number: " + QuoteInput(fields[k]);
      return parsed;
    }
  }
  const long double z = values[0];
  const long double n = values[1];
  parsed.reason = CheckIonInput(z, n);
  if (!parsed.reason.empty()) return parsed;
  parsed.kind = BatchLine::Kind::kIon;
  parsed.z = z;
  parsed.n = n;
  return parsed;
}

}  // namespace tfion
