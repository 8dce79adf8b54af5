// The keys that act at any time: the interrupt signal (Ctrl+Break) only sets
// a flag; PollConsoleEvents, run before every step, notes it so that the stop
// takes effect at the next key wait.
#pragma once

#include <csignal>

#include "run/session.h"

namespace tfion {

// Set by the interrupt handler; nothing else happens in the handler.
extern volatile std::sig_atomic_t gConsoleEventPending;

#ifdef TFION_COUNT_POLLS
// Polls made so far, in a build for measuring the cost of the polls only.
inline long gPollCount = 0;
#endif

// Acts on flagged console events; the normal path is one flag test.
void PollConsoleEventsSlow(Session& session);
inline void PollConsoleEvents(Session& session) {
#ifdef TFION_COUNT_POLLS
  ++gPollCount;
#endif
  if (gConsoleEventPending != 0) PollConsoleEventsSlow(session);
}

// Marks the start of a labelled step: its label is what a failure reports.
inline void BeginStep(Session& session, int label) {
  session.label = label;
  PollConsoleEvents(session);
}

}  // namespace tfion
