// The end sequence of every run. Its texts are plain standard output, like
// the failure report.
#include "run/end_program.h"

#include <chrono>
#include <thread>

#include "analysis/results_file.h"
#include "console/report_failure.h"
#include "console/screen_setup.h"
#include "platform/signals.h"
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
  if (failed && !session.stdinRedirected && !session.standardOutput.Redirected()) {
    try {
      AwaitKeyBeforeExit(session);
    } catch (const TerminationRequest&) {
      // An ending signal ends the wait; the files are already closed.
    }
  }
  RestoreScreen(session);
}

}  // namespace tfion
