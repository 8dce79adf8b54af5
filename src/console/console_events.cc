// Console events noted at the polls.
#include "console/console_events.h"

namespace tfion {

volatile std::sig_atomic_t gConsoleEventPending = 0;

void PollConsoleEventsSlow(Session& session) {
  gConsoleEventPending = 0;
  session.stopNoted = true;
}

}  // namespace tfion
