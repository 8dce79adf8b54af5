// Print line assembly: every line the program writes, on the console and in
// the results file, is built from text and number items, each followed by a
// separator (joined, next zone, line end). The console breaks a line before
// an item that does not fit; the results file never breaks its lines.
#pragma once

#include <string_view>

#include "textout/output_channel.h"

namespace tfion {

// The width of a print zone; zones begin at columns 0, 14, 28, ...
inline constexpr int kZoneWidth = 14;

// Writes one text item and applies its separator, with the console's width
// test before the item.
void PrintText(OutputChannel& channel, std::string_view text, ItemSeparator separator);
// Writes a number in free form followed by one blank, as one item.
void PrintNumber(OutputChannel& channel, float value, ItemSeparator separator);
// Writes the channel's line end.
void EndOutputLine(OutputChannel& channel);
// Writes characters at the column with no width test (prompts and echoes).
void PrintRaw(OutputChannel& channel, std::string_view text);
// What follows an item: nothing, the blanks to the next zone (or, on the
// console, a line end when the zones have run out), or a line end.
void ApplySeparator(OutputChannel& channel, ItemSeparator separator);

}  // namespace tfion
