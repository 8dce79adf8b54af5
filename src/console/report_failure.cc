// The failure report, the stop and the end sequence. Everything here is
// written as plain standard output: the redirected bytes when standard output
// is not the screen, else plain text on the screen that scrolls the whole
// screen, the legend row included.
#include "console/report_failure.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "analysis/results_file.h"
#include "console/screen_setup.h"
#include "state/line_labels.h"

namespace tfion {
namespace {

// The pause before the last key wait, so that keys still being typed when
// the run failed are dropped rather than taken as the answer.
constexpr std::chrono::milliseconds kPauseBeforeKeyWait{120};

// A failing close is reported and the end sequence runs again; the close
// gives up its file when it fails, so a second failure would be a fault of
// its own, and the sequence then goes on without the files.
constexpr int kCloseAttempts = 3;

void WritePlain(Session& session, std::string_view text) {
  for (char ch : text) {
    const auto byte = static_cast<std::uint8_t>(ch);
    if (session.redirectedOut != nullptr) {
      session.console.PutChar(byte);
    } else {
      session.screen.Put(byte, ScrollScope::kWholeScreen);
    }
  }
}

void EndPlainLine(Session& session) {
  if (session.redirectedOut != nullptr) {
    session.console.LineEnd();
  } else {
    session.screen.LineEnd(ScrollScope::kWholeScreen);
  }
}

// After a failure or a stop at the terminal the last screen stays until the
// user has read it.
void AwaitKeyBeforeExit(Session& session) {
  EndPlainLine(session);
  WritePlain(session, "Hit any key to return to system");
  session.screen.Refresh();
  std::this_thread::sleep_for(kPauseBeforeKeyWait);
  session.keyboard.DiscardTypeAhead();
  // Any key ends the wait, the interrupt signal and the end of input as well;
  // the key is not echoed.
  session.keyboard.WaitKey();
  EndPlainLine(session);
}

}  // namespace

std::string FailingPoint(int label, const RunFailure& failure) {
  const auto step = static_cast<unsigned>(label < 0 ? 0 : label % 1000);
  const unsigned offset = (step / 100) << 12 | (step / 10 % 10) << 8 | (step % 10) << 4 |
                          (static_cast<unsigned>(failure.site) & 0xFu);
  char text[16];
  std::snprintf(text, sizeof text, "%04X:%04X", kFailingCodeSegment, offset);
  return text;
}

void ReportFailure(Session& session, const RunFailure& failure) {
  // A write under way needs no undoing: every write names its channel, so
  // the console is already where the report goes, and the question or
  // formatted write that failed was abandoned as the failure unwound it.
  EndPlainLine(session);
  std::string line(FailureText(failure.code));
  // Before the first labelled step the words "No line number in " stand
  // where the label and " of " would.
  line += " in line ";
  line += session.label == 0 ? "No line number in " : std::to_string(session.label) + " of ";
  line += "module KORVAN   at address ";
  line += FailingPoint(session.label, failure);
  WritePlain(session, line);
  EndPlainLine(session);
}

void ReportStop(Session& session) {
  session.keyboard.DiscardTypeAhead();
  WritePlain(session, "*Break*");
}

void EndProgram(Session& session, bool failed) {
  session.label = label::kEnd;
  for (int attempt = 1; attempt <= kCloseAttempts; ++attempt) {
    try {
      CloseAllFiles(session);
      break;
    } catch (const RunFailure& failure) {
      ReportFailure(session, failure);
      failed = true;
    }
  }
  if (failed && !session.stdinRedirected && session.redirectedOut == nullptr) {
    AwaitKeyBeforeExit(session);
  }
  RestoreScreen(session);
}

void ReportStartupFailure(ByteSink& standardOutput, std::string_view text) {
  standardOutput.Write("\r\n");
  standardOutput.Write(text);
}

}  // namespace tfion
