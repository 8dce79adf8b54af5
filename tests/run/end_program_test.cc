// The end sequence of a run: the key wait after a failure at the terminal,
// the normal end, redirected runs, and a failure while the files close.
#include "run/end_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/results_file.h"
#include "platform/signals.h"
#include "solver/integrate_inward.h"
#include "state/grid_allocation.h"
#include "support/fake_session.h"
#include "textout/print_line.h"

namespace tfion {
namespace {

using testing::FakeSession;
using testing::FakeSessionOptions;

constexpr FakeSessionOptions kTerminal{.stdoutRedirected = false, .stdinRedirected = false};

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
  Session session = fake.SessionWith(keyboard);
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

// A keyboard at which an ending signal arrives during the wait.
class SignalledKeyboard : public Keyboard {
 public:
  int WaitKey() override { throw TerminationRequest{}; }
  bool KeyWaiting() override { return false; }
  void DiscardTypeAhead() override {}
};

TEST(EndProgramTest, AnEndingSignalDuringTheKeyWaitEndsItAndTheScreenIsStillRestored) {
  FakeSession fake(kTerminal);
  SignalledKeyboard keyboard;
  Session session = fake.SessionWith(keyboard);
  fake.screen.MoveCursor(2, 0);
  fake.screen.SetCursorVisible(false);
  EndProgram(session, true);  // returns: the signal does not escape
  EXPECT_EQ(fake.screen.RowText(3).rfind("Hit any key to return to system", 0), 0u);
  // The wait ended before its line end: the cursor stays after the notice.
  EXPECT_EQ(fake.screen.CursorRow(), 3);
  EXPECT_TRUE(fake.screen.CursorVisible());
  EXPECT_EQ(fake.screen.Shape(), CursorShape::kStartup);
}

}  // namespace
}  // namespace tfion
