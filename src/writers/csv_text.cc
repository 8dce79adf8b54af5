// CSV text. Numbers share the solver's significant-digit text, which is
// always in the C locale's form.
#include "writers/csv_text.h"

#include "writers/number_text.h"

namespace tfion {

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string CsvNumber(long double value) { return SignificantText(value, 17, false); }

std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) row += ',';
    row += CsvField(fields[k]);
  }
  row += '\n';
  return row;
}

}  // namespace tfion
