// Formatted numeric fields: the fixed-width formats of the results table,
// "#####" for the row number and " ###.##^^^^" for each value.
#pragma once

#include <span>
#include <string_view>

#include "textout/output_channel.h"

namespace tfion {

// Writes each value through the format, started again for each value; every
// value but the last is followed by Join, the last by lastSeparator.
void PrintFormatted(OutputChannel& channel, std::string_view format,
                    std::span<const float> values, ItemSeparator lastSeparator);

}  // namespace tfion
