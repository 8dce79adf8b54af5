// Formatted numeric fields (foundation version: a plain C conversion).
#include "textout/formatted_field.h"

#include <cstdio>

#include "textout/print_line.h"

namespace tfion {

void PrintFormatted(OutputChannel& channel, std::string_view format,
                    std::span<const float> values, ItemSeparator lastSeparator) {
  for (std::size_t n = 0; n < values.size(); ++n) {
    char text[32];
    if (format == "#####") {
      std::snprintf(text, sizeof text, "%5.0f", static_cast<double>(values[n]));
    } else {
      std::snprintf(text, sizeof text, " %10.3E", static_cast<double>(values[n]));
    }
    PrintRaw(channel, text);
  }
  if (lastSeparator == ItemSeparator::EndLine) EndOutputLine(channel);
}

}  // namespace tfion
