// Reading a redirected standard input byte by byte: one read per byte, the
// signal flags tested before it.
#include "platform/stream_keyboard.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/guarded_read.h"
#include "platform/signals.h"

namespace tfion {

StreamKeyboard::StreamKeyboard(int fd) : fd_(fd) {
  struct stat info;
  neverBlocks_ = fstat(fd, &info) == 0 && (S_ISREG(info.st_mode) || S_ISBLK(info.st_mode));
}

int StreamKeyboard::WaitKey() {
  if (ended_) return kKeyEndOfInput;
  unsigned char byte = 0;
  for (;;) {
    if (gTerminationRequested != 0) return kKeyTerminate;
    if (TakeInterrupt()) return kKeyBreak;
    // A regular file's read does not wait, so a signal cannot be missed
    // while it runs; the flags are tested again at the next key.
    const ssize_t got = neverBlocks_ ? read(fd_, &byte, 1) : GuardedRead(fd_, &byte, 1);
    if (got == 1) return byte;
    if (got < 0 && errno == EINTR) continue;
    // A signal sent before the input ended has had its handler run by now.
    if (gTerminationRequested != 0 || InterruptPending()) continue;
    ended_ = true;
    return kKeyEndOfInput;
  }
}

}  // namespace tfion
