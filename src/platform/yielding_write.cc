// The write that gives way. Until an ending signal comes it is a plain
// write loop with no extra system call; after one, a descriptor that is no
// regular file is only written when poll says it takes bytes at once, and
// then no more than PIPE_BUF bytes per write, which a pipe or FIFO with
// room takes without waiting.
#include "platform/yielding_write.h"

#include <limits.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/signals.h"

namespace tfion {

bool IsRegularFile(int fd) {
  struct stat info;
  return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

int YieldingWrite(int fd, std::string_view bytes, std::size_t& written) {
  written = 0;
  int regular = -1;  // not asked yet
  while (written < bytes.size()) {
    std::size_t size = bytes.size() - written;
    if (gTerminationRequested != 0) {
      if (regular < 0) regular = IsRegularFile(fd) ? 1 : 0;
      if (regular == 0) {
        pollfd request{fd, POLLOUT, 0};
        if (poll(&request, 1, 0) <= 0 || (request.revents & POLLOUT) == 0) return EINTR;
        size = std::min<std::size_t>(size, PIPE_BUF);
      } else if (gTerminationRequested > 1) {
        return EINTR;
      }
    }
    const ssize_t wrote = write(fd, bytes.data() + written, size);
    if (wrote < 0) {
      if (errno == EINTR) continue;  // the flags decide at the top
      if (errno == EAGAIN || errno == EWOULDBLOCK) return gTerminationRequested != 0 ? EINTR : errno;
      return errno;
    }
    if (wrote == 0) return 0;
    written += static_cast<std::size_t>(wrote);
  }
  return 0;
}

}  // namespace tfion
