// The signals of a terminal program: the interrupt signal is Ctrl+Break,
// SIGTERM and SIGHUP end the run through the normal end sequence, and a
// crash gives the terminal back before the program dies. Handlers only set
// flags (and let a guarded read give way); no call is restarted after them,
// so every blocking call returns and its caller looks at the flags.
#pragma once

#include <csignal>

namespace tfion {

namespace signal_flags {
// Set by the interrupt handler; read and cleared only through the functions
// below.
extern volatile std::sig_atomic_t interrupt;
}  // namespace signal_flags

// True while an interrupt signal (Ctrl+Break) waits to be taken. Inline: the
// computations test it between statements, where a call would cost more than
// the test.
inline bool InterruptPending() { return signal_flags::interrupt != 0; }

// Takes a pending interrupt: clears the flag and tells whether it was set.
// The one place that clears it; an interrupt arriving after the clear is
// seen at the next test rather than lost.
inline bool TakeInterrupt() {
  if (signal_flags::interrupt == 0) return false;
  signal_flags::interrupt = 0;
  return true;
}

// What the interrupt handler does; tests call it to stand for the signal.
inline void RaiseInterrupt() { signal_flags::interrupt = 1; }

// Set by SIGTERM, SIGHUP and every other signal that would end the program
// (SIGQUIT, SIGUSR1, SIGALRM, the real-time signals, ...); never cleared.
// 1 after the first such signal, 2 after any later one. The next key wait
// ends the run through the normal end; a blocking call on a pipe, a FIFO or
// a device gives way at once.
extern volatile std::sig_atomic_t gTerminationRequested;

// An ending signal noticed at a key wait or in a blocking call. Thrown out
// through the line editor or the results file; only the run driver catches
// it, and ends the program as after label 600.
struct TerminationRequest {};

// SIGINT raises the interrupt flag; SIGTERM, SIGHUP and the other ending
// signals set gTerminationRequested; SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT,
// SIGSYS and SIGTRAP restore the terminal settings and re-raise; SIGPIPE and
// SIGXFSZ are ignored, so that the write that met them reports the failure.
void InstallSignalHandlers();

enum class InputWait {
  kReady,      // input (or its end) can be read without blocking
  kTimeout,    // nothing arrived in time
  kBreak,      // an interrupt signal was pending; it is taken (the flag cleared)
  kTerminate,  // an ending signal (SIGTERM, SIGHUP, ...) arrived
};

// Waits until fd is readable, at most timeoutMs (-1: no limit). A signal
// that arrives before or during the wait ends it at once: the signals are
// held while the flags are tested and let through only inside ppoll, and the
// flags are looked at once more after the wait, so that a signal sent just
// before the input came still counts first.
InputWait WaitForInput(int fd, int timeoutMs);

}  // namespace tfion
