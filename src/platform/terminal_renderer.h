// Draws the screen model on a real terminal: only the cells that changed
// since the last refresh, the cursor's place, shape and visibility, all
// gathered in one buffer and written at once; at the end it hands the
// terminal back with the text left on it and the prompt below the output.
#pragma once

#include <string>
#include <vector>

#include "platform/byte_sink.h"
#include "platform/screen.h"

namespace tfion {

// Writes each block at once to a file descriptor (the terminal); a refused
// write is dropped, since drawing the screen cannot fail.
class FdWriter : public ByteSink {
 public:
  explicit FdWriter(int fd) : fd_(fd) {}
  void Write(std::string_view bytes) override;

 private:
  int fd_;
};

class TerminalRenderer : public ScreenRenderer {
 public:
  // out receives one Write per refresh.
  explicit TerminalRenderer(ByteSink& out) : out_(out) {}

  // The first refresh paints the whole screen; later ones send only the
  // differences. Nothing is written when nothing changed.
  void Draw(const Screen& screen) override;
  void Beep() override;
  // Draws what changed, then resets the colours, moves the cursor to the
  // start of the row below the last output and shows it with the terminal's
  // default shape. Later draws write nothing; a second Finish does nothing.
  void Finish(const Screen& screen) override;

 private:
  void BeginFrame(std::string& frame, const Screen& screen);
  void ScrollIfWorthIt(std::string& frame, const Screen& screen);
  void DrawCells(std::string& frame, const Screen& screen);
  void DrawCursor(std::string& frame, const Screen& screen);
  void MoveTo(std::string& frame, int row, int column);
  std::string AlongRow(int row, int from, int to);
  void SetAttribute(std::string& frame, std::uint8_t attr);
  Cell& Drawn(int row, int column) {
    return drawn_[static_cast<std::size_t>(row * columns_ + column)];
  }

  ByteSink& out_;
  bool started_ = false;
  bool finished_ = false;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<Cell> drawn_;  // what the terminal shows now
  int attr_ = -1;            // the terminal's current colours; -1 unknown
  int row_ = -1;             // the terminal's cursor; -1 when unknown
  int column_ = -1;
  bool visible_ = true;  // the terminal's cursor visibility and shape
  CursorShape shape_ = CursorShape::kStartup;
};

}  // namespace tfion
