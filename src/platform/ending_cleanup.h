// Cleaning up on the way out, for the commands, which keep the default
// action of every signal: when an ending signal comes (SIGINT, SIGTERM,
// SIGHUP, SIGQUIT, SIGPIPE and the like), a cleanup runs in the handler and
// the signal then ends the program as it would have. The dialogue's own
// handlers (signals.h) end a run through its normal end instead.
#pragma once

#include <signal.h>

namespace tfion {

// Makes the ending signals run `cleanup` first, once for the process (later
// calls do nothing). A signal the program was started with ignored stays
// ignored. The cleanup runs in a signal handler: async-signal-safe calls
// only.
void InstallEndingCleanup(void (*cleanup)());

// Holds the ending signals on this thread for one scope, so that the
// cleanup never sees what it cleans up half changed.
class HeldEndingSignals {
 public:
  HeldEndingSignals();
  ~HeldEndingSignals();
  HeldEndingSignals(const HeldEndingSignals&) = delete;
  HeldEndingSignals& operator=(const HeldEndingSignals&) = delete;

 private:
  sigset_t old_;
};

}  // namespace tfion
