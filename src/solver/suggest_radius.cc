// The close of each pass of the boundary loop: the question line, the update
// of the boundary memory (the two most useful earlier passes), the secant
// suggestion through them in square brackets, and the " x0=" question, where
// 0 takes the suggestion and a negative answer ends the search.
#include "solver/suggest_radius.h"

#include <cmath>
#include <utility>

#include "console/questions.h"
#include "state/line_labels.h"
#include "state/step.h"
#include "textout/print_line.h"

namespace tfion {
namespace {

// How far a value at the origin lies from the target 1: |f + (-1)|, kept in
// extended precision so that comparisons see the exact differences.
Ext DistanceFromOne(float f) { return std::fabs(Add(f, -1)); }

// Takes the pass (x0, f) into the memory; true when both pairs are now
// filled, so that a suggestion may follow. A pair is empty while its radius
// is exactly 0.
bool UpdateBoundaryMemory(RunState& run, Session& session, float f) {
  if (run.xa == 0) {
    run.xa = run.x0;
    run.fa = f;
    return false;
  }
  if (run.xb == 0) {
    run.xb = run.x0;
    run.fb = f;
    return true;
  }
  PollConsoleEvents(session);
  if (DistanceFromOne(run.fb) < DistanceFromOne(run.fa)) {
    // A becomes the nearer pair; the exchange moves the singles unchanged.
    std::swap(run.xa, run.xb);
    std::swap(run.fa, run.fb);
  }
  PollConsoleEvents(session);
  // The pass competes only with B, the worse pair; it never replaces A.
  if (DistanceFromOne(f) < DistanceFromOne(run.fb)) {
    run.xb = run.x0;
    run.fb = f;
  }
  return true;
}

// The secant through A and B, shown in brackets; with fa = fb there is no
// line through them and xs keeps the last suggestion.
void ShowSuggestion(RunState& run, Session& session) {
  BeginStep(session, label::kSuggestion);
  if (run.fa == run.fb) return;
  PollConsoleEvents(session);
  run.xs =
      StoreReal32(Sub(run.xa, Div(Mul(Add(run.fa, -1), Sub(run.xb, run.xa)), Sub(run.fb, run.fa))));
  PrintText(session.console, "[", ItemSeparator::Join);
  PrintNumber(session.console, run.xs, ItemSeparator::Join);
  PrintText(session.console, "]", ItemSeparator::Join);
}

}  // namespace

bool SuggestRadius(RunState& run, Session& session) {
  PrintText(session.console, "Calculo con otro radio maximo (-1=no)", ItemSeparator::Join);
  if (UpdateBoundaryMemory(run, session, run.FI.Read(0))) ShowSuggestion(run, session);

  BeginStep(session, label::kAskX0);
  run.xCur = AskInput(session, question::kNextRadius).number;
  if (run.xCur == 0) {
    // The last suggestion, or 0 when none was ever made: then the loop head
    // asks for a radius again.
    run.x0 = run.xs;
    return true;
  }
  if (run.xCur > 0) {
    run.x0 = run.xCur;
    return true;
  }
  return false;
}

}  // namespace tfion
