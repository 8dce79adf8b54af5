// The steps of a run and the polls between them.
//
// A step is one statement of the run's sequence or of a loop's body. The
// boundary between two steps is where PollConsoleEvents runs: in BeginStep,
// which also sets the label that a failure reports; as a bare poll between
// two statements of one labelled step; and in the line editor before every
// key wait. The interrupt handler only raises a flag (platform/signals.h);
// a poll that finds it raised takes it and notes the stop, and the next key
// wait ends the run with "*Break*".
//
// Which polls can be seen: an interrupt that arrives between two polls is
// taken by the later one. That matters only when a run-time failure can
// follow the poll before the next key wait: the failure is reported either
// way, but an interrupt already taken no longer ends the "Hit any key"
// wait after the report at once, while one still pending does. So a poll
// stands before every statement that can fail (a checked operation, a
// store, a subscript, a write to the results file); one before statements
// that cannot (writes of text to the console, plain copies, comparisons of
// singles) or before a question (whose key wait polls itself) shows nothing
// and is left to the next boundary.
#pragma once

#include "platform/signals.h"
#include "state/session.h"

namespace tfion {

// Takes a raised interrupt and notes the stop. Kept inline, like the poll:
// an out-of-line call here would make the compiler reload the run's fields
// after every poll of the integration.
inline void PollConsoleEventsSlow(Session& session) {
  if (TakeInterrupt()) session.stopNoted = true;
}

// The poll at a step boundary; its normal path is one flag test. Only the
// stop can arrive: the pause and the printer copy are keys a terminal
// cannot send, and there is no printer port to copy to.
inline void PollConsoleEvents(Session& session) {
  if (InterruptPending()) [[unlikely]]
    PollConsoleEventsSlow(session);
}

// Marks the start of a labelled step: its label is what a failure reports.
inline void BeginStep(Session& session, int label) {
  session.label = label;
  PollConsoleEvents(session);
}

}  // namespace tfion
