// Parsing of batch lines. The comma is only ever the separator, so "1,5" is
// two numbers, never one and a half.
#include "batch/batch_line.h"

#include <utility>
#include <vector>

#include "batch/batch_fields.h"
#include "core/blank_text.h"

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
  InputCheck read = ReadIonInput(fields[0], fields[1], &parsed.ion);
  if (read.status == Status::kOk) read = NormalDecimal(fields[0], &parsed.echo.z);
  if (read.status == Status::kOk) read = NormalDecimal(fields[1], &parsed.echo.n);
  if (read.status != Status::kOk) {
    parsed.reason = std::move(read.reason);
    return parsed;
  }
  parsed.kind = BatchLine::Kind::kIon;
  return parsed;
}

}  // namespace tfion
