// The run driver walks the fixed sequence of the run; every step begins at
// its line label, and the first failure anywhere ends the run through the
// failure report.
#include "run/run_program.h"

#include <new>

#include "analysis/electron_count.h"
#include "analysis/mean_radius.h"
#include "analysis/results_file.h"
#include "analysis/results_summary.h"
#include "console/questions.h"
#include "console/report_failure.h"
#include "console/screen_setup.h"
#include "platform/signals.h"
#include "run/end_program.h"
#include "solver/integrate_inward.h"
#include "solver/suggest_radius.h"
#include "state/grid_allocation.h"
#include "state/line_labels.h"
#include "state/step.h"
#include "textout/print_line.h"

namespace tfion {
namespace {

float AskNumber(Session& session, const InputRequest& request) {
  return AskInput(session, request).number;
}

// The dialogue from its first screen on.
void SetUpAndRunSteps(RunState& run, Session& session) {
  SetUpScreen(session);
  RunSteps(run, session);
}

}  // namespace

void RunSteps(RunState& run, Session& session) {
  OutputChannel& console = session.console;

  BeginStep(session, label::kBanner);
  PrintText(console, "Solucion del modelo Thomas Fermi para iones", ItemSeparator::EndLine);
  PrintText(console, "Velmoran    Mar-2003 v 2.1", ItemSeparator::EndLine);
  PrintText(console, "", ItemSeparator::EndLine);

  BeginStep(session, label::kAskZ);
  run.Z = AskNumber(session, question::kZ);

  BeginStep(session, label::kAskN);
  do {
    run.N = AskNumber(session, question::kN);
  } while (run.Z <= run.N);

  RunFromConstants(run, session);
}

void RunFromConstants(RunState& run, Session& session) {
  BeginStep(session, label::kConstants);
  run.pi = kPi;
  PollConsoleEvents(session);
  run.k = StoreReal32(Div(kLengthConstant, Power(run.Z, kOneThird)));

  BeginStep(session, label::kClearMemory);
  run.xa = 0;
  run.fa = 0;
  run.xb = 0;
  run.fb = 0;

  BeginStep(session, label::kAskNP);
  run.NP = AskNumber(session, question::kNP);
  if (run.NP == 0) run.NP = kDefaultIntervals;

  BeginStep(session, label::kAllocate);
  AllocateGrid(run);
  run.x0 = 0;

  for (;;) {
    BeginStep(session, label::kLoopHead);
    if (run.x0 == 0) run.x0 = AskNumber(session, question::kMaxRadius);
    IntegrateInward(run, session);
    if (!SuggestRadius(run, session)) break;
  }

  CheckElectronCount(run, session);
  PrintResultsSummary(run, session);
  AnswerParticularValues(run, session);
  PrintMeanRadius(run, session);
  WriteResultsFile(run, session);
  BeginStep(session, label::kEnd);
}

RunOutcome RunToEnd(RunState& run, Session& session, StepSequence steps) {
  // Every way a run ends comes here, and only here.
  RunOutcome outcome;
  try {
    steps(run, session);
  } catch (const RunFailure& failure) {
    outcome.end = RunEnd::kFailure;
    outcome.failure = failure;
  } catch (const StopRequest&) {
    outcome.end = RunEnd::kStop;
  } catch (const std::bad_alloc&) {
    // Memory running out anywhere else is the same run-time error as for the
    // arrays, at the step in progress.
    outcome.end = RunEnd::kFailure;
    outcome.failure = RunFailure{kOutOfMemory};
  } catch (const TerminationRequest&) {
    outcome.end = RunEnd::kTermination;
  }
  outcome.label = session.label;
  return outcome;
}

void RunProgram(Session& session) {
  RunState run;
  const RunOutcome outcome = RunToEnd(run, session, &SetUpAndRunSteps);
  switch (outcome.end) {
    case RunEnd::kFailure:
      ReportFailure(session, outcome.failure);
      break;
    case RunEnd::kStop:
      ReportStop(session);
      break;
    case RunEnd::kNormal:
    case RunEnd::kTermination:
      // SIGTERM, SIGHUP or another ending signal seen at a key wait is the
      // normal end, with the results file written out and closed.
      break;
  }
  // A failure within the end sequence is reported and handled there.
  EndProgram(session, outcome.end == RunEnd::kFailure || outcome.end == RunEnd::kStop);
}

}  // namespace tfion
