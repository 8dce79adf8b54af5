// The screen at the start (the NO87 notice, the cleared blue-on-grey screen)
// and at the end (the legend row blank, the cursor back).
#include "console/screen_setup.h"

#include <gtest/gtest.h>

#include "platform/terminal_renderer.h"
#include "support/fake_session.h"

namespace tfion {
namespace {

TEST(StartupNoticeTest, TheValueFromItsFirstNonBlankCharacterWithCrLf) {
  struct Row {
    const char* value;
    const char* notice;
  };
  const Row rows[] = {
      {"  x", "x\r\n"}, {"x", "x\r\n"}, {"  a b  ", "a b  \r\n"},  // trailing blanks stay
      {"   ", ""},      {"", ""},       {nullptr, ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(StartupNotice(row.value), row.notice) << (row.value ? row.value : "(unset)");
  }
}

TEST(SetUpScreenTest, EveryCellBecomesABlueOnGreyBlankAndTheCursorHidesAtTheTopLeft) {
  testing::FakeSession fake({.stdoutRedirected = false, .stdinRedirected = false});
  Screen& screen = fake.screen;
  // Whatever stood there before, in other colours.
  screen.SetAttribute(0x4E);
  screen.MoveCursor(7, 33);
  for (int row = 0; row < screen.Rows(); ++row) screen.FillRow(row, "old text");
  SetUpScreen(fake.session);
  for (int row = 0; row < screen.Rows(); ++row) {
    for (int column = 0; column < screen.Columns(); ++column) {
      EXPECT_EQ(screen.At(row, column).ch, ' ') << row << "," << column;
      EXPECT_EQ(screen.At(row, column).attr, 0x71) << row << "," << column;
    }
  }
  EXPECT_EQ(screen.Attribute(), 0x71);
  EXPECT_EQ(screen.CursorRow(), 0);
  EXPECT_EQ(screen.CursorColumn(), 0);
  EXPECT_FALSE(screen.CursorVisible());
}

TEST(SetUpScreenTest, TheClearedScreenIsShownAtOnce) {
  testing::FakeSession fake({.columns = 3, .rows = 2});
  StringSink terminal;
  TerminalRenderer renderer(terminal);
  fake.screen.SetRenderer(&renderer);
  SetUpScreen(fake.session);
  EXPECT_EQ(terminal.text, "\x1b[?25l\x1b[0;34;47m\x1b[2J");
}

TEST(RestoreScreenTest, TheLegendRowGoesBlankAndTheCursorComesBack) {
  testing::FakeSession fake;
  Screen& screen = fake.screen;
  SetUpScreen(fake.session);
  screen.FillRow(screen.LegendRow(), "1       2");
  screen.SetCursorShape(CursorShape::kBlock);
  screen.Put('z');
  RestoreScreen(fake.session);
  EXPECT_EQ(screen.RowText(screen.LegendRow()), std::string(80, ' '));
  EXPECT_EQ(screen.At(screen.LegendRow(), 0).attr, 0x71);
  EXPECT_EQ(screen.At(0, 0).ch, 'z') << "the text stays";
  EXPECT_TRUE(screen.CursorVisible());
  EXPECT_EQ(screen.Shape(), CursorShape::kStartup);
}

TEST(RestoreScreenTest, TheTerminalIsHandedBackOnceEvenWhenCalledTwice) {
  testing::FakeSession fake({.columns = 3, .rows = 3});
  StringSink terminal;
  TerminalRenderer renderer(terminal);
  fake.screen.SetRenderer(&renderer);
  SetUpScreen(fake.session);
  fake.screen.Put('a');
  RestoreScreen(fake.session);
  RestoreScreen(fake.session);
  EXPECT_EQ(terminal.text,
            "\x1b[?25l\x1b[0;34;47m\x1b[2J"       // the set-up
            "\x1b[Ha\x1b[0m\x1b[2;1H\x1b[?25h");  // the end, once
}

}  // namespace
}  // namespace tfion
