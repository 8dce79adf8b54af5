// Splitting a batch line into its fields. The comma is only ever the
// separator, so "1,5" is two numbers, never one and a half.
#include "batch/batch_fields.h"

#include "core/blank_text.h"

namespace tfion {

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

}  // namespace tfion
