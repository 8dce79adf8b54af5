// The refusal line of the commands.
#include "command/refusal_line.h"

namespace tfion {

std::string RefusalLine(std::string_view command, std::string_view reason) {
  std::string line(command);
  line += ": ";
  line += reason;
  line += " (see ";
  line += command;
  line += " --help)\n";
  return line;
}

}  // namespace tfion
