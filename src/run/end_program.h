// The end of the program, after a normal end, a failure or a stop: the
// files are closed, a key is awaited after a failure at the terminal, and
// the screen is left as the program found it.
#pragma once

#include "state/session.h"

namespace tfion {

// The end sequence: the files are closed (a failure there is reported and
// the sequence runs again as after a failure); after a failure or stop with
// the keyboard and the screen as standard input and output a key is awaited
// (an ending signal during that wait ends it); the screen is left in its
// end state.
void EndProgram(Session& session, bool failed);

}  // namespace tfion
