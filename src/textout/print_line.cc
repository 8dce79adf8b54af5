// Print line assembly: the width test, the print zones and line ends.
// (Foundation version: items are written without the console width rules.)
#include "textout/print_line.h"

#include "textout/free_number.h"

namespace tfion {

void EndOutputLine(OutputChannel& channel) { channel.LineEnd(); }

void PrintRaw(OutputChannel& channel, std::string_view text) {
  for (char ch : text) channel.PutChar(static_cast<std::uint8_t>(ch));
}

void PrintText(OutputChannel& channel, std::string_view text, ItemSeparator separator) {
  PrintRaw(channel, text);
  switch (separator) {
    case ItemSeparator::Join:
      break;
    case ItemSeparator::NextZone: {
      const int blanks = 14 - channel.Column() % 14;
      for (int n = 0; n < blanks; ++n) channel.PutChar(' ');
      break;
    }
    case ItemSeparator::EndLine:
      EndOutputLine(channel);
      break;
  }
}

void PrintNumber(OutputChannel& channel, float value, ItemSeparator separator) {
  PrintText(channel, FormatFreeNumber(value) + " ", separator);
}

}  // namespace tfion
