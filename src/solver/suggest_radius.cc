// The boundary-radius question (foundation version: no suggestion yet).
#include "solver/suggest_radius.h"

#include "console/console_events.h"
#include "console/questions.h"
#include "run/line_labels.h"
#include "textout/print_line.h"

namespace tfion {

bool SuggestRadius(RunState& run, Session& session) {
  PrintText(session.console, "Calculo con otro radio maximo (-1=no)", ItemSeparator::Join);
  BeginStep(session, label::kAskX0);
  run.xCur = AskInput(session, question::kNextRadius).number;
  if (run.xCur < 0) return false;
  run.x0 = run.xCur;
  return true;
}

}  // namespace tfion
