// Console events noted at the polls. Only the stop can reach this program:
// the pause (Ctrl+Num Lock) and the printer copy (Ctrl+Print Screen) are
// keys a terminal cannot send, and there is no printer port to copy to, so
// neither has a flag here.
#include "console/console_events.h"

namespace tfion {

volatile std::sig_atomic_t gConsoleEventPending = 0;

void PollConsoleEventsSlow(Session& session) {
  // Cleared before it is acted on, so an interrupt arriving meanwhile is
  // seen at the next poll rather than lost.
  gConsoleEventPending = 0;
  // The stop waits for the next key wait: the line editor ends the run with
  // "*Break*" when it finds stopNoted set.
  session.stopNoted = true;
}

}  // namespace tfion
