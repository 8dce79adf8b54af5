// The list of temporaries is a few fixed slots of plain characters, so the
// handler reads it without allocating; a slot's flag is set only after its
// name is complete, and the signals are held while a slot changes.
#include "writers/temporary_cleanup.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>

namespace tfion {
namespace {

constexpr int kSlots = 4;
constexpr std::size_t kMaxPath = 4096;
constexpr int kEndingSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGPIPE, SIGALRM,
                                  SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF};

char gPaths[kSlots][kMaxPath];
volatile std::sig_atomic_t gListed[kSlots];

void RemoveListed(int signal) {
  for (int k = 0; k < kSlots; ++k) {
    if (gListed[k] != 0) unlink(gPaths[k]);
  }
  // The signal is held while its handler runs: with the default action
  // back in place it ends the program as soon as the handler returns.
  std::signal(signal, SIG_DFL);
  raise(signal);
}

sigset_t EndingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kEndingSignals) sigaddset(&set, signal);
  return set;
}

// Holds the ending signals for one scope.
class HeldSignals {
 public:
  HeldSignals() {
    const sigset_t set = EndingSignals();
    pthread_sigmask(SIG_BLOCK, &set, &old_);
  }
  ~HeldSignals() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t old_;
};

std::string RandomSuffix() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::string suffix;
  for (int k = 0; k < 8; ++k) suffix += kLetters[random() % (sizeof kLetters - 1)];
  return suffix + ".tmp";
}

}  // namespace

void InstallTemporaryCleanup() {
  static std::atomic<bool> installed{false};
  if (installed.exchange(true)) return;
  for (const int signal : kEndingSignals) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    // A signal the program was started with ignored stays ignored.
    if (current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemoveListed;
    sigfillset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
  }
}

int CreateListedTemporary(const std::string& prefix, std::string& path, int& slot) {
  InstallTemporaryCleanup();
  HeldSignals held;
  slot = -1;
  for (int k = 0; k < kSlots; ++k) {
    if (gListed[k] == 0) {
      slot = k;
      break;
    }
  }
  if (slot < 0) {
    errno = EMFILE;
    return -1;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = prefix + RandomSuffix();
    if (path.size() >= kMaxPath) {
      errno = ENAMETOOLONG;
      return -1;
    }
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return -1;
    std::memcpy(gPaths[slot], path.c_str(), path.size() + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    gListed[slot] = 1;
    return fd;
  }
  errno = EEXIST;
  return -1;
}

void UnlistTemporary(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  HeldSignals held;
  gListed[slot] = 0;
}

}  // namespace tfion
