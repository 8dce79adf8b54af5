// The signals of a terminal program: the interrupt signal is Ctrl+Break,
// SIGTERM and SIGHUP end the run through the normal end sequence, and a
// crash gives the terminal back before the program dies. Handlers only set
// flags; the one wait for input below notices them at once.
#pragma once

#include <csignal>

namespace tfion {

// Set by SIGTERM, SIGHUP and every other signal that would end the program
// (SIGQUIT, SIGUSR1, SIGALRM, the real-time signals, ...); never cleared. The
// next key wait ends the run through the normal end.
extern volatile std::sig_atomic_t gTerminationRequested;

// SIGINT sets gConsoleEventPending; SIGTERM, SIGHUP and the other ending
// signals set gTerminationRequested; SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT,
// SIGSYS and SIGTRAP restore the terminal settings and re-raise; SIGPIPE and
// SIGXFSZ are ignored, so that the write that met them reports the failure.
void InstallSignalHandlers();

enum class InputWait {
  kReady,      // input (or its end) can be read without blocking
  kTimeout,    // nothing arrived in time
  kBreak,      // the interrupt signal is pending (gConsoleEventPending)
  kTerminate,  // an ending signal (SIGTERM, SIGHUP, ...) arrived
};

// Waits until fd is readable, at most timeoutMs (-1: no limit). A signal
// that arrives before or during the wait ends it at once: the signals are
// held while the flags are tested and let through only inside ppoll.
InputWait WaitForInput(int fd, int timeoutMs);

}  // namespace tfion
