// The fields of a line of a batch, whatever the batch holds (ions, cells):
// numbers separated by one comma, blanks around it allowed, or by runs of
// blanks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tfion {

// Appends the fields of `text` (a line without its comment) to `fields`.
// Returns false with a reason when a comma leaves a field empty.
bool SplitFields(std::string_view text, std::vector<std::string_view>& fields, std::string& reason);

}  // namespace tfion
