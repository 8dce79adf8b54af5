// The inward Numerov integration, step by step in the exact evaluation order
// the results depend on. Each step begins at its line label, so a failure
// reports the step in which it happens.
#include "solver/integrate_inward.h"

#include "solver/sweep_kernel.h"
#include "state/line_labels.h"
#include "state/step.h"
#include "textout/print_line.h"

namespace tfion {
namespace {

// Carries one trial radius from the outer edge to f(0). IntegrateInward sets step and grid, fixes
// the two outermost values, then has FI[i-1] found from FI[i] and FI[i+1] for i from NP-1 down to
// 2, and extrapolates to the origin. Two memos hand square roots from point to point; SweepFast
// keeps them up to date as well, so SolvePoint can take over in mid-sweep.
Ext SquareRoot(Ext base, const RootMemo& memo, RootMemo& remember, IntegrationStats* stats) {
  Ext root;
  if (memo.valid && memo.base == base) {
    root = memo.root;
  } else {
    root = Power(base, 0.5L);
    if (stats != nullptr) ++stats->powers;
  }
  remember = RootMemo{true, base, root};
  return root;
}

void SolvePoint(RunState& run, Session& session, RootMemo& lastC1, RootMemo& lastC3,
                IntegrationStats* stats) {
  const Ext i = static_cast<Ext>(run.i);
  BeginStep(session, label::kFirstGuess);
  run.fGuess = run.FI.Read(i);

  BeginStep(session, label::kC1);
  RootMemo c1Root;
  const Ext c1Base = Div(run.FI.Read(i), run.x.Read(i));
  // The final c3 pass of the point above divided its settled guess by this same x, so its root
  // serves here; if that point never settled, the bases differ and the root is computed afresh.
  const Ext g1 = SquareRoot(c1Base, lastC3, c1Root, stats);
  run.c1 = StoreReal32(Add(Mul(Mul(Mul(g1, 5), run.h2over12), 2), 2));

  BeginStep(session, label::kC2);
  const Ext c2Base = Div(run.FI.Read(i + 1), run.x.Read(i + 1));
  RootMemo unused;
  const Ext g2 = SquareRoot(c2Base, lastC1, unused, stats);
  run.c2 = StoreReal32(Sub(1, Mul(g2, run.h2over12)));
  // Replaced only now, because the c2 step above still needed the previous point's c1 root, whose
  // base was FI[i+1]/x[i+1].
  lastC1 = c1Root;

  // c3 depends on the value being sought, so each result is fed back as the guess until the stored
  // single repeats exactly.
  for (long repetition = 1;; ++repetition) {
    BeginStep(session, label::kC3);
    if (stats != nullptr) ++stats->repetitions;
    const Ext c3Base = Div(run.fGuess, run.x.Read(i - 1));
    const Ext g3 = SquareRoot(c3Base, RootMemo{}, lastC3, stats);
    run.c3 = StoreReal32(Sub(1, Mul(g3, run.h2over12)));

    BeginStep(session, label::kNewValue);
    run.FI.Write(i - 1,
                 Div(Sub(Mul(run.FI.Read(i), run.c1), Mul(run.FI.Read(i + 1), run.c2)), run.c3));

    BeginStep(session, label::kEqualityTest);
    if (stats != nullptr && repetition > stats->maxRepetitions) stats->maxRepetitions = repetition;
    if (run.fGuess == run.FI.Read(i - 1)) return;

    BeginStep(session, label::kNextGuess);
    run.fGuess = run.FI.Read(i - 1);
    if (repetition >= kMaxRepetitionsPerPoint) {
      if (stats != nullptr) ++stats->guardHits;
      return;
    }
  }
}

}  // namespace

void IntegrateInward(RunState& run, Session& session, IntegrationStats* stats, FastPath path) {
  BeginStep(session, label::kLoopHead);
  run.h = StoreReal32(Div(run.x0, run.NP));
  PollConsoleEvents(session);
  run.h2over12 = StoreReal32(Div(Power(run.h, 2), 12));

  BeginStep(session, label::kGrid);
  if (path == FastPath::kCheckedOnly || !FillGridFast(run, session)) {
    for (CountedLoop loop = BeginLoop(run.i, 0, run.NP); LoopContinues(loop, run.i);
         LoopStep(loop, run.i)) {
      PollConsoleEvents(session);
      run.x.Write(run.i, Mul(run.h, run.i));
    }
  }

  BeginStep(session, label::kBoundary);
  run.FI.Write(run.NP, 0);
  PollConsoleEvents(session);
  // A straight line falling to zero at x0: with Z = 10, N = 9, x0 = 5 and NP = 100, h is 0.05 and
  // the value is 1/50 * 0.05 = 0.001.
  run.FI.Write(Add(run.NP, -1), Mul(Div(Sub(run.Z, run.N), Mul(run.Z, run.x0)), run.h));

  BeginStep(session, label::kSweepHead);
  RootMemo lastC1;
  RootMemo lastC3;
  // The fast path solves what it can; the checked steps go on from where
  // it stopped.
  CountedLoop loop = BeginLoop(run.i, Add(run.NP, -1), 2, -1.0f);
  // SweepFast does nothing unless run.i is NP-1, so BeginLoop has to come first; after a full
  // sweep it leaves run.i at 1 and the loop below has no point left.
  if (path == FastPath::kUse) SweepFast(run, session, lastC1, lastC3, stats);
  for (; LoopContinues(loop, run.i); LoopStep(loop, run.i)) {
    if (stats != nullptr) ++stats->points;
    SolvePoint(run, session, lastC1, lastC3, stats);
    BeginStep(session, label::kNextPoint);
  }

  BeginStep(session, label::kOrigin);
  const Ext a = Mul(run.FI.Read(1), 2);
  const Ext b = Power(run.h, 2);
  const Ext c = Power(run.FI.Read(1), 1.5L);
  const Ext d = Power(run.x.Read(1), 0.5L);
  // The central second difference at x[1], with phi'' = phi^1.5 / x^0.5, solved for FI[0]: 2 FI[1]
  // - FI[2] plus h^2 times phi''.
  run.FI.Write(0, Add(a, Sub(Div(Mul(b, c), d), run.FI.Read(2))));

  BeginStep(session, label::kReport);
  PrintText(session.console, "f(0)=", ItemSeparator::Join);
  PrintNumber(session.console, run.FI.Read(0), ItemSeparator::EndLine);
  PrintText(session.console, "", ItemSeparator::EndLine);
}

}  // namespace tfion
