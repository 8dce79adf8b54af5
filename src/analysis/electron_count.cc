// The electron-count check: the final radius in both units, the charge
// density summed over the inner grid points by the rectangle rule, and on the
// way the last grid point whose running sum stays below the user's m.
#include "analysis/electron_count.h"

#include "analysis/grid_sums.h"
#include "console/questions.h"
#include "state/line_labels.h"
#include "state/step.h"
#include "textout/print_line.h"

namespace tfion {

void CheckElectronCount(RunState& run, Session& session, FastPath path) {
  OutputChannel& console = session.console;

  BeginStep(session, label::kAskX0);
  PrintText(console, "", ItemSeparator::EndLine);
  PollConsoleEvents(session);
  run.r0 = StoreReal32(Mul(run.k, run.x0));
  PollConsoleEvents(session);
  PrintText(console, "x0=", ItemSeparator::Join);
  PrintNumber(console, run.x0, ItemSeparator::NextZone);
  PrintText(console, "r0=", ItemSeparator::Join);
  PrintNumber(console, run.r0, ItemSeparator::EndLine);
  PollConsoleEvents(session);
  PrintText(console, "", ItemSeparator::EndLine);
  PollConsoleEvents(session);
  PrintText(console, "Integro la densidad de carga de 0 hasta r0", ItemSeparator::EndLine);
  PollConsoleEvents(session);
  PrintText(console, "(para verificar que contiene en no. de electrones correcto)",
            ItemSeparator::EndLine);
  PollConsoleEvents(session);
  run.m = AskInput(session, question::kM).number;
  PollConsoleEvents(session);
  run.chargeSum = 0;
  PollConsoleEvents(session);
  run.chargeTarget = StoreReal32(Div(run.m, Mul(run.Z, run.h)));

  PollConsoleEvents(session);
  // The fast path sums what it can; the checked loop goes on from there.
  CountedLoop loop = BeginLoop(run.i, 1, Add(run.NP, -1));
  if (path == FastPath::kUse) SumChargeFast(run, session);
  for (; LoopContinues(loop, run.i); LoopStep(loop, run.i)) {
    PollConsoleEvents(session);
    const Ext term = Power(Mul(Power(run.FI.Read(run.i), 3), run.x.Read(run.i)), 0.5L);
    run.chargeSum = StoreReal32(Add(term, run.chargeSum));
    // The test follows the addition, and is strict: a sum that just reaches
    // the target no longer counts as inside.
    PollConsoleEvents(session);
    if (run.chargeSum < run.chargeTarget) run.mIndex = StoreReal32(run.i);
  }

  PollConsoleEvents(session);
  run.chargeSum = StoreReal32(Mul(Mul(run.chargeSum, run.Z), run.h));
  PollConsoleEvents(session);
  PrintText(console, "", ItemSeparator::EndLine);
  PollConsoleEvents(session);
  PrintText(console, "Integral dens.carga=", ItemSeparator::Join);
  PrintNumber(console, run.chargeSum, ItemSeparator::NextZone);
  PrintText(console, "N=", ItemSeparator::Join);
  PrintNumber(console, run.N, ItemSeparator::EndLine);
  // The warning is printed whatever the check shows: the comparison with N
  // is left to the reader.
  PollConsoleEvents(session);
  PrintText(console,
            "ojo: si este chequeo no es correcto convendr\xA1"
            "a ajustar",
            ItemSeparator::EndLine);
  PollConsoleEvents(session);
  PrintText(console, "     mejor el valor de FI en el origen o calcular con m\xA0s ptos.",
            ItemSeparator::EndLine);
  PollConsoleEvents(session);
  PrintText(console, " ", ItemSeparator::EndLine);

  PollConsoleEvents(session);
  PrintText(console, "dentro del radio x=", ItemSeparator::Join);
  PrintNumber(console, run.x.Read(run.mIndex), ItemSeparator::Join);
  PrintText(console, "r=", ItemSeparator::Join);
  PrintNumber(console, StoreReal32(Mul(run.x.Read(run.mIndex), run.k)), ItemSeparator::Join);
  PrintText(console, " hay ", ItemSeparator::Join);
  PrintNumber(console, run.m, ItemSeparator::Join);
  PrintText(console, "electrones", ItemSeparator::EndLine);
}

}  // namespace tfion
