// The keys that act at any time: the interrupt signal (Ctrl+Break) only sets
// a flag; PollConsoleEvents, run before every step, notes it so that the stop
// takes effect at the next key wait.
#pragma once

#include "platform/signals.h"
#include "state/session.h"

namespace tfion {

#ifdef TFION_COUNT_POLLS
// Polls made so far.
inline long gPollCount = 0;
#endif

// Acts on flagged console events. Only the stop can arrive: it is noted, and
// the line editor ends the run with "*Break*" at the next key wait when it
// finds stopNoted set. The flag is cleared first, so an interrupt arriving
// meanwhile is seen at the next poll rather than lost. Kept inline: an
// out-of-line call here would make the compiler reload the run's fields
// after every poll of the integration.
inline void PollConsoleEventsSlow(Session& session) {
  if (TakeInterrupt()) session.stopNoted = true;
}

// Runs before every step; the normal path is one flag test.
// TFION_COUNT_POLLS and TFION_POLLS_OFF serve only the poll benchmark's
// builds: they count the polls, or leave them out to time a pass without.
inline void PollConsoleEvents([[maybe_unused]] Session& session) {
#ifdef TFION_COUNT_POLLS
  ++gPollCount;
#endif
#ifndef TFION_POLLS_OFF
  if (InterruptPending()) [[unlikely]] PollConsoleEventsSlow(session);
#endif
}

// Marks the start of a labelled step: its label is what a failure reports.
inline void BeginStep(Session& session, int label) {
  session.label = label;
  PollConsoleEvents(session);
}

}  // namespace tfion
