// The quiet session's wiring.
#include "classic/quiet_session.h"

namespace tfion {

// Members are built in declaration order, whatever the order here, so keyboard must stay declared
// before session, which is wired to it.
QuietSession::QuietSession()
    : standardOutput_(screen_, &transcript_),
      console_(standardOutput_),
      session{.screen = screen_,
              .standardOutput = standardOutput_,
              .console = console_,
              .keyboard = keyboard,
              .stdinRedirected = true,
              .clock = clock_,
              .files = files_} {}

}  // namespace tfion
