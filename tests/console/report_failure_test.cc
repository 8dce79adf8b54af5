// The failure report, the stop and the end sequence, on a redirected
// standard output (exact bytes) and on the screen model.
#include "console/report_failure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "analysis/results_file.h"
#include "platform/key.h"
#include "run/run_program.h"
#include "solver/integrate_inward.h"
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
      {kOutOfMemory, 0, 0, "Out of memory in line No line number in module KORVAN   at address 2103:0000"},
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

// Records the order of the end sequence's dealings with keyboard and screen.
class RecordingKeyboard : public Keyboard {
 public:
  explicit RecordingKeyboard(std::vector<std::string>& log) : log_(log) {}
  int WaitKey() override {
    log_.push_back("wait");
    return 'q';
  }
  bool KeyWaiting() override { return false; }
  void DiscardTypeAhead() override { log_.push_back("discard"); }

 private:
  std::vector<std::string>& log_;
};

class RecordingRenderer : public ScreenRenderer {
 public:
  explicit RecordingRenderer(std::vector<std::string>& log) : log_(log) {}
  void Draw(const Screen&) override { log_.push_back("draw"); }
  void Beep() override {}

 private:
  std::vector<std::string>& log_;
};

struct TerminalEnd {
  TerminalEnd() { fake.screen.SetRenderer(&renderer); }
  FakeSession fake{kTerminal};
  std::vector<std::string> log;
  RecordingKeyboard keyboard{log};
  RecordingRenderer renderer{log};
  Session session{fake.screen, keyboard, nullptr, false, fake.clock, fake.files, fake.console,
                  nullptr};
};

TEST(EndProgramTest, AfterAFailureAtTheTerminalWaitsForOneKeyUnderTheNotice) {
  TerminalEnd end;
  Screen& screen = end.fake.screen;
  screen.SetAttribute(0x71);
  screen.MoveCursor(3, 0);
  PrintRaw(end.fake.console, "no. electrones (N<Z) N=? *Break*");
  screen.SetCursorVisible(false);
  screen.SetCursorShape(CursorShape::kBlock);
  screen.FillRow(screen.LegendRow(), "1LIST 2RUN");
  EndProgram(end.session, true);

  EXPECT_EQ(end.log, (std::vector<std::string>{"draw", "discard", "wait", "draw"}));
  EXPECT_EQ(screen.RowText(4), "Hit any key to return to system" + std::string(49, ' '));
  EXPECT_EQ(screen.CursorRow(), 5);  // the key was not echoed; a line end followed
  EXPECT_EQ(screen.CursorColumn(), 0);
  EXPECT_EQ(screen.RowText(screen.LegendRow()), std::string(80, ' '));
  EXPECT_EQ(screen.At(screen.LegendRow(), 0).attr, 0x71);
  EXPECT_TRUE(screen.CursorVisible());
  EXPECT_EQ(screen.Shape(), CursorShape::kStartup);
}

TEST(EndProgramTest, ANormalEndShowsNothingAndWaitsForNoKey) {
  TerminalEnd end;
  end.fake.screen.MoveCursor(7, 0);
  EndProgram(end.session, false);
  EXPECT_EQ(end.log, (std::vector<std::string>{"draw"}));
  EXPECT_EQ(end.fake.screen.CursorRow(), 7);
  EXPECT_EQ(end.fake.screen.RowText(7), std::string(80, ' '));
}

TEST(EndProgramTest, WaitsForNoKeyWhenStandardInputOrOutputIsRedirected) {
  for (const FakeSessionOptions options :
       {FakeSessionOptions{.stdoutRedirected = true, .stdinRedirected = false},
        FakeSessionOptions{.stdoutRedirected = false, .stdinRedirected = true},
        FakeSessionOptions{}}) {
    FakeSession fake(options);
    fake.Type("x");
    EndProgram(fake.session, true);
    EXPECT_TRUE(fake.keyboard.KeyWaiting());
    EXPECT_EQ(fake.keyboard.discards, 0);
    EXPECT_EQ(fake.out.text, "");
    EXPECT_EQ(fake.screen.RowText(0), std::string(80, ' '));
  }
}

TEST(EndProgramTest, AFullDiskAtTheFinalWriteOutIsReportedAndTheEndRunsAgainAsAfterAFailure) {
  TerminalEnd end;
  RunState run;
  run.Z = 10;
  run.N = 9;
  run.pi = kPi;
  run.k = 0.4109384f;
  run.NP = 2;  // a table short enough to stay in the channel's buffer
  run.x0 = 10;
  AllocateGrid(run);
  IntegrateInward(run, end.fake.session);
  end.fake.Type("s\r\nres.txt\r\n");
  WriteResultsFile(run, end.fake.session);
  end.session.results = std::move(end.fake.session.results);
  end.fake.files.diskSpace = 0;
  end.fake.screen.MoveCursor(10, 0);

  EndProgram(end.session, false);
  EXPECT_EQ(end.fake.screen.RowText(11).rfind(
                "Disk full in line 600 of module KORVAN   at address 2103:6000", 0),
            0u);
  // The report's own line end, then the notice's.
  EXPECT_EQ(end.fake.screen.RowText(12), std::string(80, ' '));
  EXPECT_EQ(end.fake.screen.RowText(13).rfind("Hit any key to return to system", 0), 0u);
  EXPECT_EQ(std::count(end.log.begin(), end.log.end(), "wait"), 1);
  EXPECT_EQ(end.session.results, nullptr);
  EXPECT_EQ(end.fake.files.OpenHandles(), 0u);
}

TEST(ReportStartupFailureTest, WritesALineEndAndTheTextAlone) {
  StringSink out;
  ReportStartupFailure(out, kStartupOutOfMemory);
  EXPECT_EQ(out.text, "\r\nOut of memory");
}

}  // namespace
}  // namespace tfion
