// The blanks around a number typed by a user: the same set on the command
// line, in a batch line and in the decimal reader, so that a number reads
// the same wherever it is typed.
#pragma once

#include <string_view>

namespace tfion {

// The blanks a number may have around it, in a batch line as on the command
// line: space, tab, CR, FF and VT (not the line feed, which ends a line).
bool IsBlank(char c);

// `text` without the blanks at either end.
std::string_view TrimBlanks(std::string_view text);

}  // namespace tfion
