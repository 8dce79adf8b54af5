// The failure report and the stop, on a redirected standard output (exact
// bytes) and on the screen model.
#include "console/report_failure.h"

#include <gtest/gtest.h>

#include <string>

#include "state/line_labels.h"
#include "support/fake_session.h"
#include "textout/print_line.h"

namespace tfion {
namespace {

using testing::FakeSession;
using testing::FakeSessionOptions;

constexpr FakeSessionOptions kTerminal{.stdoutRedirected = false, .stdinRedirected = false};

TEST(ReportFailureTest, WritesTheErrorTheLabelAndTheFailingPointOnALineOfItsOwn) {
  struct Case {
    int code;
    int label;
    int site;
    const char* line;
  };
  const Case cases[] = {
      {kDivisionByZero, 150, 0,
       "Division by zero in line 150 of module KORVAN   at address 2103:1500"},
      {kIllegalFunctionCall, 30, 0,
       "Illegal function call in line 30 of module KORVAN   at address 2103:0300"},
      {kDiskFull, 600, 0xB, "Disk full in line 600 of module KORVAN   at address 2103:600B"},
      {200, 285, 0, "Unprintable error in line 285 of module KORVAN   at address 2103:2850"},
      {kOutOfMemory, 0, 0,
       "Out of memory in line No line number in module KORVAN   at address 2103:0000"},
  };
  for (const Case& c : cases) {
    FakeSession fake;
    fake.session.label = c.label;
    ReportFailure(fake.session, RunFailure{c.code, c.site});
    EXPECT_EQ(fake.out.text, std::string("\r\n") + c.line + "\r\n");
  }
}

TEST(ReportFailureTest, StartsOnTheNextLineFromMidLineAndLeavesAnEmptyLineAtALineStart) {
  FakeSession midLine;
  midLine.session.label = label::kAskX0;
  PrintRaw(midLine.console, " x0=? ");
  ReportFailure(midLine.session, RunFailure{kInputPastEndOfFile});
  EXPECT_EQ(midLine.out.text,
            " x0=? \r\nInput past end of file in line 290 of module KORVAN   at address "
            "2103:2900\r\n");

  FakeSession lineStart;
  lineStart.session.label = label::kBoundary;
  PrintText(lineStart.console, "Radio maximo xo ? 0", ItemSeparator::EndLine);
  ReportFailure(lineStart.session, RunFailure{kDivisionByZero});
  EXPECT_EQ(lineStart.out.text,
            "Radio maximo xo ? 0\r\n\r\nDivision by zero in line 150 of module KORVAN   at "
            "address 2103:1500\r\n");
}

TEST(ReportFailureTest, OnTheScreenScrollsTheWholeScreenLegendRowIncluded) {
  FakeSession fake(kTerminal);
  Screen& screen = fake.screen;
  screen.MoveCursor(screen.TextRows() - 1, 0);
  PrintRaw(fake.console, "last dialogue line");
  fake.session.label = label::kBoundary;
  ReportFailure(fake.session, RunFailure{kDivisionByZero});
  // The report went onto the legend row, and its line end scrolled every
  // row up by one.
  EXPECT_EQ(screen.RowText(screen.TextRows() - 2).rfind("last dialogue line", 0), 0u);
  EXPECT_EQ(screen.RowText(screen.TextRows() - 1).rfind("Division by zero in line 150 of", 0), 0u);
  EXPECT_EQ(screen.RowText(screen.LegendRow()), std::string(80, ' '));
  EXPECT_EQ(screen.CursorRow(), screen.LegendRow());
  EXPECT_EQ(screen.CursorColumn(), 0);
}

TEST(ReportStopTest, DropsTheKeysTypedAheadAndWritesBreakAtTheCursor) {
  FakeSession fake;
  PrintRaw(fake.console, "Carga nuclear  Z=? 12");
  fake.Type("34\r\n");
  ReportStop(fake.session);
  EXPECT_EQ(fake.out.text, "Carga nuclear  Z=? 12*Break*");
  EXPECT_EQ(fake.keyboard.discards, 1);
  EXPECT_FALSE(fake.keyboard.KeyWaiting());
}

}  // namespace
}  // namespace tfion
