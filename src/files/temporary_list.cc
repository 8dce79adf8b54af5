// The list of temporaries is a few fixed slots of plain characters, so the
// handler reads it without allocating; a slot's flag is set only after its
// name is complete, and the signals are held while a slot changes.
#include "files/temporary_list.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

#include "platform/ending_cleanup.h"

namespace tfion {
namespace {

constexpr int kSlots = 4;
constexpr std::size_t kMaxPath = 4096;

char gPaths[kSlots][kMaxPath];
volatile std::sig_atomic_t gListed[kSlots];
std::mutex gSlotsMutex;  // between threads; the handler only reads

void RemoveListed() {
  for (int k = 0; k < kSlots; ++k) {
    if (gListed[k] != 0) unlink(gPaths[k]);
  }
}

}  // namespace

int CreateListedFile(const std::string& path, int& fd) {
  InstallEndingCleanup(RemoveListed);
  if (path.size() >= kMaxPath) return ENAMETOOLONG;
  const std::lock_guard<std::mutex> lock(gSlotsMutex);
  HeldEndingSignals held;
  int slot = -1;
  for (int k = 0; k < kSlots && slot < 0; ++k) {
    if (gListed[k] == 0) slot = k;
  }
  if (slot < 0) return EMFILE;
  const int opened = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (opened < 0) return errno;
  std::memcpy(gPaths[slot], path.c_str(), path.size() + 1);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  gListed[slot] = 1;
  fd = opened;
  return 0;
}

void UnlistFile(const std::string& path) {
  const std::lock_guard<std::mutex> lock(gSlotsMutex);
  HeldEndingSignals held;
  for (int k = 0; k < kSlots; ++k) {
    if (gListed[k] != 0 && path == gPaths[k]) gListed[k] = 0;
  }
}

}  // namespace tfion
