// The flag of the console events. Only the stop can reach this program: the
// pause (Ctrl+Num Lock) and the printer copy (Ctrl+Print Screen) are keys a
// terminal cannot send, and there is no printer port to copy to, so neither
// has a flag or a poll action here.
#include "console/console_events.h"

namespace tfion {

volatile std::sig_atomic_t gConsoleEventPending = 0;

}  // namespace tfion
