// Output channels: the console, and the results file once it is open. A
// channel knows its column and line width and how it writes a character and
// a line end; print line assembly decides what to write.
#pragma once

#include <cstdint>
#include <string_view>

namespace tfion {

// What follows an item of a print request.
enum class ItemSeparator {
  Join,      // nothing: the next item follows directly
  NextZone,  // advance to the next 14-column print zone
  EndLine,   // end the line
};

class OutputChannel {
 public:
  virtual ~OutputChannel() = default;
  // Characters written since the current line began, counted from 0.
  virtual int Column() const = 0;
  // The line width W; 0 for a channel whose lines are never broken and whose
  // zones never run out (the results file).
  virtual int Width() const = 0;
  // Writes one character, advancing the column.
  virtual void PutChar(std::uint8_t ch) = 0;
  // Writes the characters in order, exactly as PutChar on each would; a
  // channel may hand them on in one piece.
  virtual void PutText(std::string_view text) {
    for (char ch : text) PutChar(static_cast<std::uint8_t>(ch));
  }
  // Writes the channel's line end; the column becomes 0.
  virtual void LineEnd() = 0;
  // Writes a text without control characters (every byte 0x20 or above) and
  // the line end, exactly as PutText and LineEnd would; the results table's
  // rows come this way, so that a channel can take each in one piece.
  virtual void PutLine(std::string_view printable) {
    PutText(printable);
    LineEnd();
  }
};

}  // namespace tfion
