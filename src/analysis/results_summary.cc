// The results summary (k, Ef and the sample points at r = 5/Z ... 50/Z) and
// the particular-value queries. A point is always shown at the grid index at
// or below the radius asked for, so its x and r are the grid's, not the ones
// asked for.
#include "analysis/results_summary.h"

#include "console/questions.h"
#include "state/line_labels.h"
#include "state/step.h"
#include "textout/print_line.h"

namespace tfion {
namespace {

// The items every point line shares: the index, x, FI and r of grid point ix.
void PrintPointItems(RunState& run, OutputChannel& console, ItemSeparator last) {
  PrintText(console, "i,x,f,r=", ItemSeparator::Join);
  PrintNumber(console, run.ix, ItemSeparator::Join);
  PrintNumber(console, StoreReal32(Mul(run.ix, run.h)), ItemSeparator::Join);
  PrintNumber(console, run.FI.Read(run.ix), ItemSeparator::Join);
  PrintNumber(console, StoreReal32(Mul(Mul(run.ix, run.h), run.k)), last);
}

}  // namespace

void PrintResultsSummary(RunState& run, Session& session) {
  OutputChannel& console = session.console;

  BeginStep(session, label::kAskX0);
  PrintText(console, "", ItemSeparator::EndLine);
  PrintText(console, "Resumen de resultados", ItemSeparator::EndLine);
  PrintText(console, "K=", ItemSeparator::Join);
  PrintNumber(console, run.k, ItemSeparator::NextZone);
  PrintText(console, "(r=kx)", ItemSeparator::EndLine);
  PollConsoleEvents(session);
  run.Ef = StoreReal32(Div(-Sub(run.Z, run.N), Mul(run.x0, run.k)));
  PrintText(console, "Ef=", ItemSeparator::Join);
  PrintNumber(console, run.Ef, ItemSeparator::EndLine);

  PollConsoleEvents(session);
  for (CountedLoop loop = BeginLoop(run.i, 5, 50, 5.0f); LoopContinues(loop, run.i);
       LoopStep(loop, run.i)) {
    PollConsoleEvents(session);
    run.r = StoreReal32(Div(run.i, run.Z));
    PollConsoleEvents(session);
    run.xCur = StoreReal32(Div(run.r, run.k));
    PollConsoleEvents(session);
    run.ix = StoreReal32(FloorReal(Div(run.xCur, run.h)));
    // A sample radius beyond the grid is left out without a word.
    PollConsoleEvents(session);
    if (run.ix <= run.NP) {
      PrintPointItems(run, console, ItemSeparator::Join);
      PrintText(console, "(r=", ItemSeparator::Join);
      PrintNumber(console, run.i, ItemSeparator::Join);
      PrintText(console, "/Z)", ItemSeparator::EndLine);
    }
  }
}

void AnswerParticularValues(RunState& run, Session& session) {
  OutputChannel& console = session.console;
  for (;;) {
    BeginStep(session, label::kParticularValues);
    run.xCur = AskInput(session, question::kParticular).number;
    // The limit is the product in extended precision, not x0 and not a
    // stored single.
    PollConsoleEvents(session);
    if (static_cast<Ext>(run.xCur) > Mul(run.NP, run.h)) {
      PrintText(console, "x demasiado grande", ItemSeparator::EndLine);
      continue;
    }
    PollConsoleEvents(session);
    if (run.xCur > 0) {
      run.ix = StoreReal32(FloorReal(Div(run.xCur, run.h)));
      PrintPointItems(run, console, ItemSeparator::EndLine);
    }
    // The grid point above: for an answer of NP * h it lies one past the
    // grid, where a read gives 0.
    PollConsoleEvents(session);
    if (run.xCur > 0) {
      run.ix = StoreReal32(Add(run.ix, 1));
      PrintPointItems(run, console, ItemSeparator::EndLine);
      continue;
    }
    return;
  }
}

}  // namespace tfion
