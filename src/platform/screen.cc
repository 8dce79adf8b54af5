// The screen model: writing at the cursor, the wrap after the last column,
// line ends and scrolling.
#include "platform/screen.h"

#include <algorithm>

namespace tfion {

// Turns character writes into changes of a row-by-row cell grid, which a renderer sees only at
// Refresh or Finish. Put wraps through LineEnd, which scrolls through ScrollUp; Put and FillRow
// both store through PutAt, which drops cells outside the grid. Changes to the grid or cursor set
// changed_, which Refresh tests and clears.
Screen::Screen(int columns, int rows)
    : columns_(columns),
      rows_(rows),
      cells_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

void Screen::MoveCursor(int row, int column) {
  changed_ = true;
  row_ = std::clamp(row, 0, rows_ - 1);
  column_ = std::clamp(column, 0, columns_);
}

void Screen::Put(std::uint8_t ch, ScrollScope scope) {
  changed_ = true;
  // With 80 columns, a character put at column 79 leaves column_ at 80; only the next one wraps.
  if (column_ >= columns_) LineEnd(scope);
  PutAt(row_, column_, ch);
  ++column_;
}

void Screen::LineEnd(ScrollScope scope) {
  changed_ = true;
  const int lastRow = scope == ScrollScope::kTextArea ? TextRows() - 1 : rows_ - 1;
  column_ = 0;
  // With 25 rows the text area ends at row 23; a cursor on legend row 24 also scrolls rows 0 to 23
  // and returns to row 23.
  if (row_ >= lastRow) {
    ScrollUp(lastRow);
    row_ = lastRow;
  } else {
    ++row_;
  }
}

void Screen::PutAt(int row, int column, std::uint8_t ch) {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
  changed_ = true;
  Cell& cell = cells_[static_cast<std::size_t>(row * columns_ + column)];
  cell.ch = ch;
  cell.attr = attr_;
}

void Screen::ScrollUp(int lastRow) {
  changed_ = true;
  const auto width = static_cast<std::ptrdiff_t>(columns_);
  // The ranges overlap, which a forward move to a lower place allows. For lastRow 23, rows 1 to 23
  // land on 0 to 22; row 24 is untouched.
  std::move(cells_.begin() + width, cells_.begin() + (lastRow + 1) * width, cells_.begin());
  std::fill(cells_.begin() + lastRow * width, cells_.begin() + (lastRow + 1) * width,
            Cell{' ', attr_});
}

void Screen::Clear() {
  changed_ = true;
  std::fill(cells_.begin(), cells_.end(), Cell{' ', attr_});
  row_ = 0;
  column_ = 0;
}

void Screen::FillRow(int row, std::string_view text) {
  for (int column = 0; column < columns_; ++column) {
    const auto index = static_cast<std::size_t>(column);
    PutAt(row, column, index < text.size() ? static_cast<std::uint8_t>(text[index]) : ' ');
  }
}

void Screen::Beep() {
  ++beeps_;
  if (renderer_ != nullptr) renderer_->Beep();
}

const Cell& Screen::At(int row, int column) const {
  return cells_[static_cast<std::size_t>(row * columns_ + column)];
}

std::string Screen::RowText(int row) const {
  std::string text;
  for (int column = 0; column < columns_; ++column) {
    text.push_back(static_cast<char>(At(row, column).ch));
  }
  return text;
}

void Screen::Refresh() {
  if (renderer_ == nullptr || !changed_) return;
  // Cleared before drawing, so a change marked during Draw stays for the next refresh.
  changed_ = false;
  renderer_->Draw(*this);
}

void Screen::Finish() {
  if (renderer_ != nullptr) renderer_->Finish(*this);
}

}  // namespace tfion
