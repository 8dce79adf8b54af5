// The text screen as a model of our own: a grid of cells (a code page 437
// byte and an attribute byte), the cursor with its shape and visibility, the
// text area (every row but the last) and the legend row. Everything the
// program shows is written here; a renderer, when one is attached, draws the
// model on a real terminal at each refresh. Tests read the model directly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tfion {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
};

enum class CursorShape {
  kStartup,    // the shape the terminal had when the program started
  kUnderline,  // overwrite mode
  kBlock,      // insert mode
};

// Where a line end scrolls: the dialogue scrolls only the text area; the
// plain standard-output writes at the end of a failed run scroll the whole
// screen.
enum class ScrollScope { kTextArea, kWholeScreen };

class Screen;

// Draws the model on a terminal; the screen calls it at each refresh.
class ScreenRenderer {
 public:
  virtual ~ScreenRenderer() = default;
  virtual void Draw(const Screen& screen) = 0;
  virtual void Beep() = 0;
  // The last refresh at the end of the program: draws the model and hands
  // the terminal back to the shell.
  virtual void Finish(const Screen& screen) { Draw(screen); }
};

class Screen {
 public:
  Screen(int columns = 80, int rows = 25);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  // Rows of the text area, 0 to TextRows() - 1; the legend row is TextRows().
  int TextRows() const { return rows_ - 1; }
  int LegendRow() const { return rows_ - 1; }

  // Cursor, counted from 0. The column equals Columns() after a character in
  // the last column: the cursor waits there until the next character moves
  // it to the next row, so a line end that follows makes no empty row.
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }
  void MoveCursor(int row, int column);

  std::uint8_t Attribute() const { return attr_; }
  void SetAttribute(std::uint8_t attr) {
    attr_ = attr;
    changed_ = true;
  }

  // Writes one character at the cursor in the current attribute and moves
  // the cursor on; a character beyond the last column first goes to the next
  // row (scrolling as LineEnd does).
  void Put(std::uint8_t ch, ScrollScope scope = ScrollScope::kTextArea);
  // Moves the cursor to the first column of the next row; on the last row of
  // the scope that row range scrolls up by one and the cursor stays.
  void LineEnd(ScrollScope scope = ScrollScope::kTextArea);
  // Writes a character at a cell without moving the cursor.
  void PutAt(int row, int column, std::uint8_t ch);

  // Every row blank in the current attribute; cursor to the top left.
  void Clear();
  // The row filled with the text, padded with blanks, in the current
  // attribute; the cursor does not move.
  void FillRow(int row, std::string_view text);

  void SetCursorVisible(bool visible) {
    changed_ = changed_ || visible != cursorVisible_;
    cursorVisible_ = visible;
  }
  bool CursorVisible() const { return cursorVisible_; }
  void SetCursorShape(CursorShape shape) {
    changed_ = changed_ || shape != shape_;
    shape_ = shape;
  }
  CursorShape Shape() const { return shape_; }

  void Beep();
  int Beeps() const { return beeps_; }

  const Cell& At(int row, int column) const;
  // The characters of a row, trailing blanks kept (for tests).
  std::string RowText(int row) const;

  // Hands the model to the renderer, if one is attached and anything
  // changed since the last refresh; so a refresh before every write of a
  // file costs one test when nothing changed.
  void Refresh();
  void SetRenderer(ScreenRenderer* renderer) {
    renderer_ = renderer;
    changed_ = true;
  }
  // The last refresh, at the end of the program (the renderer's Finish).
  void Finish();

 private:
  void ScrollUp(int lastRow);

  int columns_;
  int rows_;
  std::vector<Cell> cells_;
  int row_ = 0;
  int column_ = 0;
  std::uint8_t attr_ = 0x07;
  bool cursorVisible_ = true;
  CursorShape shape_ = CursorShape::kStartup;
  int beeps_ = 0;
  bool changed_ = true;  // something may differ from the last refresh
  ScreenRenderer* renderer_ = nullptr;
};

}  // namespace tfion
