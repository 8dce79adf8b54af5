// Parsing of batch lines. The comma is only ever the separator, so "1,5" is
// two numbers, never one and a half.
#include "batch/batch_line.h"

#include <utility>
#include <vector>

#include "core/blank_text.h"

namespace tfion {
namespace {

// Splits on one comma (blanks around it allowed) or on runs of blanks.
// Returns false with a reason when a comma leaves a field empty.
bool SplitFields(std::string_view text, std::vector<std::string_view>& fields,
                 std::string& reason) {
  if (text.find(',') != std::string_view::npos) {
    std::size_t start = 0;
    for (;;) {
      const std::size_t comma = text.find(',', start);
      const std::size_t length = comma == std::string_view::npos ? text.npos : comma - start;
      const std::string_view field = TrimBlanks(text.substr(start, length));
      if (field.empty()) {
        reason = comma == std::string_view::npos ? "nothing after the last comma"
                 : start == 0                    ? "nothing before the first comma"
                                                 : "nothing between two commas";
        return false;
      }
      fields.push_back(field);
      if (comma == std::string_view::npos) return true;
      start = comma + 1;
    }
  }
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    const std::size_t begin = at;
    while (at < text.size() && !IsBlank(text[at])) ++at;
    if (at > begin) fields.push_back(text.substr(begin, at - begin));
  }
  return true;
}

}  // namespace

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
