// The terminal renderer on exact bytes: the first refresh, the differences
// after it, the cursor, the beep, scrolling and the hand-back at the end.
#include "platform/terminal_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tfion {
namespace {

// Keeps every write apart, to check that a refresh is one write.
struct WriteLog : ByteSink {
  void Write(std::string_view bytes) override { writes.emplace_back(bytes); }
  std::string Last() const { return writes.empty() ? "<none>" : writes.back(); }
  std::vector<std::string> writes;
};

void Type(Screen& screen, std::string_view text) {
  for (char ch : text) screen.Put(static_cast<std::uint8_t>(ch));
}

// A small screen set up as the program does: blue on light grey, cleared,
// the cursor hidden.
struct RendererFixture : ::testing::Test {
  RendererFixture() : screen(6, 4), renderer(log) {
    screen.SetAttribute(0x71);
    screen.Clear();
    screen.SetCursorVisible(false);
    screen.SetRenderer(&renderer);
  }
  // Rows 1 to 3, the whole text area, written and drawn; the cursor after
  // "three" on the last text row.
  void ShowFullTextArea() {
    Type(screen, "one");
    screen.LineEnd();
    Type(screen, "two");
    screen.LineEnd();
    Type(screen, "three");
    screen.Refresh();
  }
  WriteLog log;
  Screen screen;
  TerminalRenderer renderer;
};

TEST_F(RendererFixture, FirstRefreshPaintsTheWholeScreenInOneWrite) {
  Type(screen, "ab");
  screen.PutAt(2, 5, 0xA3);
  screen.Refresh();
  ASSERT_EQ(log.writes.size(), 1u);
  EXPECT_EQ(log.Last(),
            "\x1b[?25l"      // hidden before anything is drawn
            "\x1b[0;34;47m"  // blue on light grey
            "\x1b[2J"        // every cell blank in those colours
            "\x1b[H"
            "ab"  // the text
            "\x1b[3;6H"
            "\xC3\xBA");  // u acute, code page 437 byte 0xA3
}

TEST_F(RendererFixture, LaterRefreshesSendOnlyWhatChanged) {
  Type(screen, "ab");
  screen.Refresh();
  Type(screen, "c");  // the terminal's cursor already stands there
  screen.Refresh();
  EXPECT_EQ(log.Last(), "c");
  screen.PutAt(1, 1, 'x');
  screen.Refresh();
  EXPECT_EQ(log.Last(),
            "\r\n"
            " x")
      << "down a row, then over the blank cell";
  // A short gap of unchanged cells is crossed by writing them again.
  screen.PutAt(1, 4, 'y');
  screen.Refresh();
  EXPECT_EQ(log.Last(), "  y");
  const std::size_t writes = log.writes.size();
  screen.Refresh();
  EXPECT_EQ(log.writes.size(), writes) << "nothing changed, nothing written";
}

TEST_F(RendererFixture, ColourChangesAreSentOnlyWhenTheCellsNeedThem) {
  screen.Refresh();
  screen.SetAttribute(0xCF);  // blinking bright white on red
  screen.PutAt(0, 0, 'A');
  screen.PutAt(0, 1, 'B');
  screen.Refresh();
  EXPECT_EQ(log.Last(), "\x1b[H\x1b[0;5;97;41mAB");
}

TEST(RendererColourTest, AttributeBytesMapToTheSixteenColourPalette) {
  struct Row {
    std::uint8_t attr;
    const char* sgr;
  };
  const Row rows[] = {
      {0x71, "\x1b[0;34;47m"},    // blue on light grey
      {0x07, "\x1b[0;37;40m"},    // light grey on black
      {0x1E, "\x1b[0;93;44m"},    // yellow (bright brown) on blue
      {0x42, "\x1b[0;32;41m"},    // green on red
      {0x63, "\x1b[0;36;43m"},    // cyan on brown
      {0x58, "\x1b[0;90;45m"},    // dark grey on magenta
      {0xF4, "\x1b[0;5;31;47m"},  // blinking red on light grey
  };
  for (const Row& row : rows) {
    WriteLog log;
    TerminalRenderer renderer(log);
    Screen screen(1, 2);
    screen.SetAttribute(row.attr);
    screen.Clear();
    screen.SetCursorVisible(false);
    renderer.Draw(screen);
    EXPECT_EQ(log.Last(), std::string("\x1b[?25l") + row.sgr + "\x1b[2J") << int{row.attr};
  }
}

TEST_F(RendererFixture, CursorShapeAndVisibilityFollowTheModel) {
  screen.Refresh();
  screen.MoveCursor(1, 2);
  screen.SetCursorShape(CursorShape::kUnderline);
  screen.SetCursorVisible(true);
  screen.Refresh();
  EXPECT_EQ(log.Last(), "\x1b[3 q\x1b[2;3H\x1b[?25h");
  screen.SetCursorShape(CursorShape::kBlock);
  screen.Refresh();
  EXPECT_EQ(log.Last(), "\x1b[1 q");
  screen.SetCursorVisible(false);
  screen.Refresh();
  EXPECT_EQ(log.Last(), "\x1b[?25l");
}

TEST_F(RendererFixture, ACursorWaitingAfterTheLastColumnIsShownOnIt) {
  screen.Refresh();
  screen.SetCursorVisible(true);
  Type(screen, "abcdef");
  screen.Refresh();
  EXPECT_EQ(log.Last(), "\x1b[Habcdef\x1b[1;6H\x1b[?25h");
}

TEST_F(RendererFixture, BeepIsOneBel) {
  screen.Refresh();
  screen.Beep();
  EXPECT_EQ(log.Last(), "\a");
}

// Each row: where the terminal's cursor stands (a character was just
// written before that cell), the cell written next, and the bytes of the
// move and the character: the shortest of the absolute move, CR, LF, the
// moves forward and back, and the unchanged cells written again.
TEST(RendererMoveTest, TheCursorMovesByTheShortestSequence) {
  struct Row {
    int fromRow, fromColumn, toRow, toColumn;
    const char* bytes;
  };
  const Row rows[] = {
      {0, 1, 0, 3, "  x"},           // two blanks written again
      {0, 1, 0, 20, "\x1b[19Cx"},    // forward; the absolute move is longer
      {0, 21, 0, 0, "\rx"},          // back to the first column
      {0, 11, 0, 9, "\b\bx"},        // two back
      {0, 31, 0, 21, "\x1b[10Dx"},   // ten back
      {0, 31, 0, 1, "\r x"},         // to the first column, one blank on
      {1, 5, 3, 0, "\r\n\nx"},       // two rows down to the first column
      {0, 5, 1, 3, "\r\n   x"},      // a row down, then over three blanks
      {3, 5, 1, 5, "\x1b[2;6Hx"},    // up: the absolute move
      {1, 5, 4, 30, "\x1b[5;31Hx"},  // far down and along: the absolute move
  };
  for (const Row& row : rows) {
    WriteLog log;
    TerminalRenderer renderer(log);
    Screen screen(40, 6);
    screen.SetAttribute(0x71);
    screen.Clear();
    screen.SetCursorVisible(false);
    screen.SetRenderer(&renderer);
    screen.Refresh();
    screen.PutAt(row.fromRow, row.fromColumn - 1, 'o');
    screen.Refresh();
    screen.PutAt(row.toRow, row.toColumn, 'x');
    screen.Refresh();
    std::string expected = row.bytes;
    EXPECT_EQ(log.Last(), expected)
        << row.fromRow << "," << row.fromColumn << " to " << row.toRow << "," << row.toColumn;
  }
}

TEST_F(RendererFixture, ScrollingTheTextAreaScrollsTheTerminalAndLeavesTheLegendRow) {
  screen.FillRow(3, "F1");  // the legend row
  ShowFullTextArea();
  screen.LineEnd();  // on the last text row: rows 1 to 3 scroll
  Type(screen, "four");
  screen.Refresh();
  EXPECT_EQ(log.Last(),
            "\x1b[1;3r"
            "\x1b[3;1H"
            "\n"
            "\x1b[r"  // the text area up by one row
            "\x1b[3;1Hfour");
}

TEST_F(RendererFixture, WithABlankLegendRowTheWholeScreenScrollsByLineFeeds) {
  ShowFullTextArea();
  screen.LineEnd();  // on the last text row: rows 1 to 3 scroll
  screen.LineEnd();  // and once more
  Type(screen, "four");
  screen.Refresh();
  // The blank legend row scrolls up into the text area as the blank rows
  // that come in would: from the end of "three", down to the bottom row,
  // two line feeds there, then up to the last text row for "four".
  EXPECT_EQ(log.Last(),
            "\r\n"
            "\n\n"
            "\x1b[3;1Hfour");
}

TEST_F(RendererFixture, FinishLeavesTheTextAndPutsThePromptBelowTheLastOutput) {
  screen.SetCursorShape(CursorShape::kUnderline);
  screen.Refresh();
  Type(screen, "done");
  screen.LineEnd();
  screen.SetCursorShape(CursorShape::kStartup);
  screen.SetCursorVisible(true);
  screen.Finish();
  EXPECT_EQ(log.Last(), "\x1b[Hdone\x1b[0m\x1b[2;1H\x1b[?25h");
  const std::size_t writes = log.writes.size();
  screen.PutAt(2, 2, 'z');
  screen.Refresh();
  screen.Finish();
  EXPECT_EQ(log.writes.size(), writes) << "nothing after the end";
}

TEST_F(RendererFixture, FinishAfterChangingTheShapeRestoresTheDefaultShape) {
  screen.SetCursorShape(CursorShape::kBlock);
  screen.SetCursorVisible(true);
  screen.Refresh();
  screen.Finish();
  EXPECT_EQ(log.Last(), "\x1b[0m\x1b[H\x1b[0 q");
}

TEST_F(RendererFixture, FinishWithOutputOnTheBottomRowOpensANewLine) {
  screen.MoveCursor(3, 0);
  Type(screen, "end");
  screen.Refresh();
  screen.SetCursorVisible(true);
  screen.SetCursorShape(CursorShape::kStartup);
  screen.Finish();
  EXPECT_EQ(log.Last(), "\x1b[0m\x1b[4;1H\r\n\x1b[?25h");
}

}  // namespace
}  // namespace tfion
