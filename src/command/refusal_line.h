// The one form of a refusal of the command line's arguments (exit status
// 2): one line on standard error naming the command, the reason, and where
// to read about the right arguments, the help of that same command.
#pragma once

#include <string>
#include <string_view>

namespace tfion {

// "COMMAND: REASON (see COMMAND --help)\n", for COMMAND "tfion",
// "tfion solve" or "tfion cell".
std::string RefusalLine(std::string_view command, std::string_view reason);

}  // namespace tfion
