// The echo of an answer line on the screen: the characters stand from where
// the prompt left the cursor, run on to the next row after the last column,
// and scroll the text area when they pass its last row, as console output
// does. The line editor tells it what changed; it rewrites and places the
// cursor.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/screen.h"

namespace tfion {

class AnswerEcho {
 public:
  // The echo begins at the screen cursor as it stands now.
  explicit AnswerEcho(Screen& screen);

  // Rewrites the text from position `from` to its end, and blanks over the
  // characters of an earlier, longer text.
  void Draw(std::string_view text, std::size_t from);
  // Puts the screen cursor on the character at `position`. At the end of a
  // text that fills its last row the cursor waits after the last column,
  // as after console output, so a line end there makes no empty row.
  void Place(std::size_t position, std::size_t length);

 private:
  struct CellPosition {
    int row;
    int column;
  };
  CellPosition CellOf(std::size_t position) const;
  void PutCell(std::size_t position, char ch);

  Screen& screen_;
  int originRow_;          // moves up as the text area scrolls; may leave the top
  int originColumn_;       // 0 to the width (the cursor waiting after the last column)
  std::size_t shown_ = 0;  // characters of the text now on the screen
};

}  // namespace tfion
