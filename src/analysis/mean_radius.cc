// The mean radius <r> of the electron cloud: the rectangle rule over every
// grid point, both ends included, scaled by h, Z and k and divided by N.
#include "analysis/mean_radius.h"

#include "analysis/grid_sums.h"
#include "state/line_labels.h"
#include "state/step.h"
#include "textout/print_line.h"

namespace tfion {

void PrintMeanRadius(RunState& run, Session& session, FastPath path) {
  BeginStep(session, label::kMeanRadius);
  run.rMean = 0;
  PollConsoleEvents(session);
  // The fast path sums what it can; the checked loop goes on from there.
  CountedLoop loop = BeginLoop(run.i, 0, run.NP);
  if (path == FastPath::kUse) SumMeanRadiusFast(run, session);
  for (; LoopContinues(loop, run.i); LoopStep(loop, run.i)) {
    PollConsoleEvents(session);
    run.rMean =
        StoreReal32(Add(Power(Mul(run.FI.Read(run.i), run.x.Read(run.i)), 1.5L), run.rMean));
  }
  // N = 0 fails here, before the results-file question.
  PollConsoleEvents(session);
  run.rMean = StoreReal32(Div(Mul(Mul(Mul(run.rMean, run.h), run.Z), run.k), run.N));
  PollConsoleEvents(session);
  PrintText(session.console, "radio medio del atomo <r>=", ItemSeparator::Join);
  PrintNumber(session.console, run.rMean, ItemSeparator::EndLine);
}

}  // namespace tfion
