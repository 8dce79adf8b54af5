// Print line assembly: the width test before each free-form item, the print
// zones after it and the line ends. A channel of width 0 (the results file)
// has no width test and zones that never run out.
#include "textout/print_line.h"

#include "textout/free_number.h"

namespace tfion {

void EndOutputLine(OutputChannel& channel) { channel.LineEnd(); }

void PrintRaw(OutputChannel& channel, std::string_view text) { channel.PutText(text); }

void ApplySeparator(OutputChannel& channel, ItemSeparator separator) {
  switch (separator) {
    case ItemSeparator::Join:
      return;
    case ItemSeparator::NextZone: {
      static constexpr std::string_view kBlanks = "              ";  // one zone
      const int column = channel.Column();
      const int blanks = kZoneWidth - column % kZoneWidth;
      const int width = channel.Width();
      if (width == 0 || column + blanks + kZoneWidth <= width) {
        channel.PutText(kBlanks.substr(0, static_cast<std::size_t>(blanks)));
      } else if (column > 0) {
        EndOutputLine(channel);
      }
      return;
    }
    case ItemSeparator::EndLine:
      EndOutputLine(channel);
      return;
  }
}

void PrintText(OutputChannel& channel, std::string_view text, ItemSeparator separator) {
  const int width = channel.Width();
  if (width > 0 && !text.empty()) {
    const int length = static_cast<int>(text.size());
    const int column = channel.Column();
    // An item longer than a whole line would not fit on a fresh line either,
    // so it starts where the cursor stands.
    if (column > 0 && length > width - column && length <= width) EndOutputLine(channel);
  }
  channel.PutText(text);
  ApplySeparator(channel, separator);
}

void PrintNumber(OutputChannel& channel, float value, ItemSeparator separator) {
  char item[kFreeNumberMaxLength + 1];
  const std::size_t length = WriteFreeNumber(value, item);
  item[length] = ' ';
  PrintText(channel, std::string_view(item, length + 1), separator);
}

}  // namespace tfion
