// The terminal renderer: the screen model drawn with ECMA-48/xterm
// sequences, each refresh one write of what changed.
//
// Every sequence it emits (ESC is 0x1B, CSI is ESC [):
//   CSI 2 J              erase the whole screen in the current colours (first refresh)
//   CSI r ; c H, CSI H   move the cursor to row r, column c (1-based; CSI H is 1;1)
//   CSI 0 ; [5 ;] f ; b m  colours: reset, blink when bit 7 is set, foreground
//                        30-37 or bright 90-97, background 40-47
//   CSI 0 m              plain colours again at the end
//   CSI 1 ; n r, CSI r   scroll region: the text area while it scrolls, then all
//   LF                   at the bottom row of the region: scroll it up by one
//                        row (the whole screen when the legend row is blank);
//                        above it: the cursor one row down
//   CR                   the cursor to the first column of its row
//   CSI n C, CSI n D, BS the cursor n columns forward or back, one back
//   CSI ? 25 l / h       hide / show the cursor (DECTCEM)
//   CSI 3 SP q           blinking underline cursor: overwrite mode (DECSCUSR)
//   CSI 1 SP q           blinking block cursor: insert mode
//   CSI 0 SP q           the terminal's default cursor shape, at the end
//   CR LF                a new line for the shell's prompt when the output
//                        reached the bottom row
//   BEL                  the beep
// Characters are code page 437 bytes written as their Unicode characters in
// UTF-8. Erasing and scrolling rely on the terminal filling with the current
// background colour (back colour erase), as xterm, VTE, tmux and the Linux
// console do.
#include "platform/terminal_renderer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/cp437.h"
#include "platform/yielding_write.h"

namespace tfion {
namespace {

// Palette index of the text screen (blue is 1, red 4) to the ANSI colour
// number (red is 1, blue 4).
constexpr std::array<int, 8> kAnsiColour = {0, 4, 2, 6, 1, 5, 3, 7};

std::string Sgr(std::uint8_t attr) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  std::string sgr = "\x1b[0;";
  if ((attr & 0x80) != 0) sgr += "5;";
  sgr += std::to_string(fg < 8 ? 30 + kAnsiColour[static_cast<std::size_t>(fg)]
                               : 90 + kAnsiColour[static_cast<std::size_t>(fg - 8)]);
  sgr += ';';
  sgr += std::to_string(40 + kAnsiColour[static_cast<std::size_t>(bg)]);
  sgr += 'm';
  return sgr;
}

std::string CursorTo(int row, int column) {
  if (row == 0 && column == 0) return "\x1b[H";
  return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

bool SameCell(const Cell& a, const Cell& b) { return a.ch == b.ch && a.attr == b.attr; }

void Shorter(std::string& best, std::string candidate) {
  if (candidate.size() < best.size()) best = std::move(candidate);
}

bool IsBlank(std::uint8_t ch) { return ch == ' ' || ch == 0 || ch == 0xFF; }

const char* ShapeSequence(CursorShape shape) {
  switch (shape) {
    case CursorShape::kUnderline:
      return "\x1b[3 q";
    case CursorShape::kBlock:
      return "\x1b[1 q";
    case CursorShape::kStartup:
      break;
  }
  return "\x1b[0 q";
}

}  // namespace

void FdWriter::Write(std::string_view bytes) {
  std::size_t written = 0;
  YieldingWrite(fd_, bytes, written);
}

void TerminalRenderer::Draw(const Screen& screen) {
  if (finished_) return;
  std::string frame;
  BeginFrame(frame, screen);
  DrawCells(frame, screen);
  DrawCursor(frame, screen);
  if (!frame.empty()) out_.Write(frame);
}

void TerminalRenderer::Beep() { out_.Write("\a"); }

void TerminalRenderer::Finish(const Screen& screen) {
  if (finished_) return;
  std::string frame;
  BeginFrame(frame, screen);
  DrawCells(frame, screen);
  frame += "\x1b[0m";
  int lastUsed = -1;
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      if (!IsBlank(screen.At(row, column).ch)) lastUsed = row;
    }
  }
  const int cursorLine = screen.CursorRow() + (screen.CursorColumn() > 0 ? 1 : 0);
  const int target = std::max(lastUsed + 1, cursorLine);
  if (target < rows_) {
    frame += CursorTo(target, 0);
  } else {
    frame += CursorTo(rows_ - 1, 0);
    frame += "\r\n";
  }
  if (!visible_) frame += "\x1b[?25h";
  if (shape_ != CursorShape::kStartup) frame += ShapeSequence(CursorShape::kStartup);
  out_.Write(frame);
  finished_ = true;
}

void TerminalRenderer::BeginFrame(std::string& frame, const Screen& screen) {
  if (started_) {
    ScrollIfWorthIt(frame, screen);
    return;
  }
  started_ = true;
  columns_ = screen.Columns();
  rows_ = screen.Rows();
  drawn_.assign(static_cast<std::size_t>(columns_ * rows_), Cell{' ', screen.Attribute()});
  // Hide the cursor first, so that it does not flash across the screen.
  if (!screen.CursorVisible()) {
    frame += "\x1b[?25l";
    visible_ = false;
  }
  SetAttribute(frame, screen.Attribute());
  frame += "\x1b[2J";
}

// When the text area scrolled since the last refresh, the terminal scrolls
// it too, and only the rows that came in are drawn.
void TerminalRenderer::ScrollIfWorthIt(std::string& frame, const Screen& screen) {
  const int textRows = screen.TextRows();
  if (textRows < 2) return;
  const auto rowBytes = static_cast<std::size_t>(columns_) * sizeof(Cell);
  auto rowMatches = [&](int newRow, int oldRow) {
    for (int column = 0; column < columns_; ++column) {
      if (!SameCell(screen.At(newRow, column), Drawn(oldRow, column))) return false;
    }
    return true;
  };
  auto weight = [&](int row) {
    int count = 1;
    for (int column = 0; column < columns_; ++column) {
      if (!IsBlank(screen.At(row, column).ch)) ++count;
    }
    return count;
  };
  auto score = [&](int shift) {
    int total = 0;
    for (int row = 0; row + shift < textRows; ++row) {
      if (rowMatches(row, row + shift)) total += weight(row);
    }
    return total;
  };
  int bestShift = 0;
  int bestScore = score(0);
  for (int shift = 1; shift < textRows; ++shift) {
    const int candidate = score(shift);
    if (candidate > bestScore) {
      bestScore = candidate;
      bestShift = shift;
    }
  }
  if (bestShift == 0) return;

  // Rows scrolled in take the current colours: make them the screen's.
  SetAttribute(frame, screen.Attribute());
  const Cell blank{' ', screen.Attribute()};
  bool legendBlank = true;
  for (int column = 0; column < columns_; ++column) {
    legendBlank = legendBlank && SameCell(Drawn(rows_ - 1, column), blank);
  }
  if (legendBlank) {
    // A blank legend row in these colours may scroll with the text area:
    // it becomes the blank row that comes in, and a blank row takes its
    // place. Line feeds on the bottom row scroll the whole screen.
    MoveTo(frame, rows_ - 1, 0);
    frame.append(static_cast<std::size_t>(bestShift), '\n');
  } else {
    frame += "\x1b[1;" + std::to_string(textRows) + "r";
    frame += CursorTo(textRows - 1, 0);
    frame.append(static_cast<std::size_t>(bestShift), '\n');
    frame += "\x1b[r";
    row_ = -1;
    column_ = -1;
  }
  const auto width = static_cast<std::ptrdiff_t>(columns_);
  std::memmove(drawn_.data(), drawn_.data() + bestShift * width,
               rowBytes * static_cast<std::size_t>(textRows - bestShift));
  std::fill(drawn_.begin() + (textRows - bestShift) * width, drawn_.begin() + textRows * width,
            blank);
}

void TerminalRenderer::DrawCells(std::string& frame, const Screen& screen) {
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const Cell& cell = screen.At(row, column);
      if (SameCell(cell, Drawn(row, column))) continue;
      MoveTo(frame, row, column);
      SetAttribute(frame, cell.attr);
      frame += Cp437Utf8(cell.ch);
      Drawn(row, column) = cell;
      ++column_;
      // After the last column the terminal waits to wrap: its place is
      // better named again than guessed.
      if (column_ >= columns_) row_ = -1;
    }
  }
}

void TerminalRenderer::DrawCursor(std::string& frame, const Screen& screen) {
  if (!screen.CursorVisible()) {
    if (visible_) frame += "\x1b[?25l";
    visible_ = false;
    return;
  }
  if (screen.Shape() != shape_) {
    frame += ShapeSequence(screen.Shape());
    shape_ = screen.Shape();
  }
  // A cursor waiting after the last column is shown on the last column.
  MoveTo(frame, screen.CursorRow(), std::min(screen.CursorColumn(), columns_ - 1));
  if (!visible_) frame += "\x1b[?25h";
  visible_ = true;
}

// Moves the terminal's cursor to a cell by the shortest of: the absolute
// move; on the same row, a carriage return, a move forward or back, or
// writing the unchanged cells of a short gap again; to a lower row, a
// carriage return and line feeds, then along the row. The scroll region is
// the whole screen outside a scroll, and the target row is at most the
// bottom row, so none of the line feeds scrolls.
void TerminalRenderer::MoveTo(std::string& frame, int row, int column) {
  if (row_ == row && column_ == column) return;
  std::string best = CursorTo(row, column);
  if (row_ >= 0 && column_ >= 0) {
    if (row_ == row) {
      Shorter(best, AlongRow(row, column_, column));
    } else if (row > row_) {
      std::string down = column_ == 0 ? "" : "\r";
      down.append(static_cast<std::size_t>(row - row_), '\n');
      down += AlongRow(row, 0, column);
      Shorter(best, down);
    }
  }
  frame += best;
  row_ = row;
  column_ = column;
}

// The bytes that move the cursor along a row from one column to another.
std::string TerminalRenderer::AlongRow(int row, int from, int to) {
  if (from == to) return {};
  if (to == 0) return "\r";
  if (to < from) {
    std::string best = "\x1b[" + std::to_string(from - to) + "D";
    if (from - to < static_cast<int>(best.size()))
      best.assign(static_cast<std::size_t>(from - to), '\b');
    std::string again = "\r";
    again += AlongRow(row, 0, to);
    Shorter(best, again);
    return best;
  }
  std::string best = "\x1b[" + std::to_string(to - from) + "C";
  std::string gap;
  for (int at = from; at < to; ++at) {
    const Cell& cell = Drawn(row, at);
    if (cell.attr != attr_) return best;
    gap += Cp437Utf8(cell.ch);
    if (gap.size() >= best.size()) return best;
  }
  return gap;
}

void TerminalRenderer::SetAttribute(std::string& frame, std::uint8_t attr) {
  if (attr_ == attr) return;
  frame += Sgr(attr);
  attr_ = attr;
}

}  // namespace tfion
