// The ending signals' handler: the cleanup, then the default action put
// back and the signal raised again. The signal is held while its handler
// runs, so it ends the program as soon as the handler returns.
#include "platform/ending_cleanup.h"

#include <pthread.h>

#include <atomic>
#include <csignal>

namespace tfion {
namespace {

constexpr int kEndingSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGPIPE, SIGALRM,
                                  SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF};

void (*gCleanup)() = nullptr;  // set once, before any handler is installed

void OnEndingSignal(int signal) {
  gCleanup();
  std::signal(signal, SIG_DFL);
  raise(signal);
}

sigset_t EndingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kEndingSignals) sigaddset(&set, signal);
  return set;
}

}  // namespace

void InstallEndingCleanup(void (*cleanup)()) {
  static std::atomic<bool> installed{false};
  if (installed.exchange(true)) return;
  gCleanup = cleanup;
  for (const int signal : kEndingSignals) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    if (current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigfillset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
  }
}

HeldEndingSignals::HeldEndingSignals() {
  const sigset_t set = EndingSignals();
  pthread_sigmask(SIG_BLOCK, &set, &old_);
}

HeldEndingSignals::~HeldEndingSignals() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }

}  // namespace tfion
