// The echo of an answer line: character cells counted on from the prompt's
// end across rows, scrolling the text area for a text that runs past its
// last row.
#include "console/answer_echo.h"

#include <algorithm>

namespace tfion {

AnswerEcho::AnswerEcho(Screen& screen)
    : screen_(screen), originRow_(screen.CursorRow()), originColumn_(screen.CursorColumn()) {}

AnswerEcho::CellPosition AnswerEcho::CellOf(std::size_t position) const {
  const int width = screen_.Columns();
  // Counted in cells from the top left; the origin row may lie above row 0
  // after a long text scrolled, so the division rounds down.
  const long cell =
      static_cast<long>(originRow_) * width + originColumn_ + static_cast<long>(position);
  long row = cell / width;
  long column = cell % width;
  if (column < 0) {
    column += width;
    --row;
  }
  return {static_cast<int>(row), static_cast<int>(column)};
}

void AnswerEcho::PutCell(std::size_t position, char ch) {
  CellPosition cell = CellOf(position);
  const int lastRow = screen_.TextRows() - 1;
  while (cell.row > lastRow) {
    screen_.MoveCursor(lastRow, 0);
    screen_.LineEnd();
    --originRow_;
    --cell.row;
  }
  if (cell.row >= 0) screen_.PutAt(cell.row, cell.column, static_cast<std::uint8_t>(ch));
}

void AnswerEcho::Draw(std::string_view text, std::size_t from) {
  if (screen_.TextRows() <= 0) return;
  const std::size_t end = std::max(text.size(), shown_);
  for (std::size_t position = from; position < end; ++position) {
    PutCell(position, position < text.size() ? text[position] : ' ');
  }
  shown_ = text.size();
}

void AnswerEcho::Place(std::size_t position, std::size_t length) {
  if (screen_.TextRows() <= 0) return;
  if (position == 0) {
    screen_.MoveCursor(originRow_, originColumn_);
    return;
  }
  const CellPosition cell = CellOf(position);
  if (position == length && cell.column == 0) {
    screen_.MoveCursor(cell.row - 1, screen_.Columns());
  } else {
    screen_.MoveCursor(std::min(cell.row, screen_.TextRows() - 1), cell.column);
  }
}

}  // namespace tfion
