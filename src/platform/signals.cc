// Signal handlers that set flags, and the race-free wait for input.
#include "platform/signals.h"

#include <poll.h>
#include <ucontext.h>

#include <cerrno>
#include <ctime>

#include "platform/guarded_read.h"
#include "platform/terminal_session.h"

namespace tfion {

volatile std::sig_atomic_t signal_flags::interrupt = 0;
volatile std::sig_atomic_t gTerminationRequested = 0;

namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP};
// Every other signal whose default action would end the program ends it
// through the normal end instead, so that no signal leaves the terminal in
// raw mode or loses written results.
constexpr int kTerminationSignals[] = {SIGTERM,   SIGHUP,  SIGQUIT, SIGUSR1,   SIGUSR2, SIGALRM,
                                       SIGVTALRM, SIGPROF, SIGXCPU, SIGSTKFLT, SIGPOLL};

// The signals that end a key wait at once.
sigset_t WaitEndingSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  for (int sig : kTerminationSignals) sigaddset(&set, sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigaddset(&set, sig);
  return set;
}

void OnInterrupt(int, siginfo_t*, void* context) {
  RaiseInterrupt();
  CancelGuardedRead(context);
}

void OnTermination(int, siginfo_t*, void* context) {
  gTerminationRequested = gTerminationRequested == 0 ? 1 : 2;
  CancelGuardedRead(context);
}

void OnCrash(int sig) {
  RestoreTerminalAfterCrash();
  signal(sig, SIG_DFL);
  raise(sig);  // delivered when the handler returns, with the default action
}

// No SA_RESTART: a blocked open, read or write returns EINTR, and its
// caller decides from the flags whether to go on or to give way.
void Install(int sig, void (*handler)(int, siginfo_t*, void*)) {
  struct sigaction action {};
  action.sa_sigaction = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO;
  sigaction(sig, &action, nullptr);
}

void Install(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
}

bool FlagsPending(InputWait& result) {
  if (gTerminationRequested != 0) {
    result = InputWait::kTerminate;
    return true;
  }
  if (TakeInterrupt()) {
    result = InputWait::kBreak;
    return true;
  }
  return false;
}

}  // namespace

void InstallSignalHandlers() {
  Install(SIGINT, OnInterrupt);
  for (int sig : kTerminationSignals) Install(sig, OnTermination);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) Install(sig, OnTermination);
  for (int sig : kCrashSignals) Install(sig, OnCrash);
  signal(SIGPIPE, SIG_IGN);
  // A results file past the size limit then fails its write, which the
  // channel reports as a full disk.
  signal(SIGXFSZ, SIG_IGN);
}

InputWait WaitForInput(int fd, int timeoutMs) {
  const sigset_t held = WaitEndingSignals();
  sigset_t before;
  sigprocmask(SIG_BLOCK, &held, &before);
  InputWait result = InputWait::kTimeout;
  timespec limit{timeoutMs / 1000, static_cast<long>(timeoutMs % 1000) * 1000000L};
  for (;;) {
    if (FlagsPending(result)) break;
    pollfd request{fd, POLLIN, 0};
    const int ready = ppoll(&request, 1, timeoutMs < 0 ? nullptr : &limit, &before);
    if (ready > 0) {
      result = InputWait::kReady;
      break;
    }
    if (ready == 0) {
      result = InputWait::kTimeout;
      break;
    }
    if (errno != EINTR) {
      result = InputWait::kReady;  // let the read report what is wrong
      break;
    }
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  // A signal that came together with the input (or its end) was held until
  // now; it came first, so it counts first.
  if (result == InputWait::kReady || result == InputWait::kTimeout) FlagsPending(result);
  return result;
}

}  // namespace tfion
