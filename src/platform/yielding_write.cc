// The write that gives way. Until an ending signal comes it is a plain
// write loop with no extra system call; after one, a target that is no
// regular file is only written when it takes bytes at once (poll says so),
// and then no more than PIPE_BUF bytes per write, which a pipe or FIFO with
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
namespace {

class DescriptorTarget : public WriteTarget {
 public:
  explicit DescriptorTarget(int fd) : fd_(fd) {}
  int WriteOnce(std::string_view bytes, std::size_t& stored) override {
    stored = 0;
    const ssize_t wrote = write(fd_, bytes.data(), bytes.size());
    if (wrote < 0) return errno;
    stored = static_cast<std::size_t>(wrote);
    return 0;
  }
  bool IsRegular() override { return IsRegularFile(fd_); }
  bool TakesBytesNow() override {
    pollfd request{fd_, POLLOUT, 0};
    return poll(&request, 1, 0) > 0 && (request.revents & POLLOUT) != 0;
  }

 private:
  int fd_;
};

}  // namespace

bool IsRegularFile(int fd) {
  struct stat info;
  return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

int YieldingWrite(WriteTarget& target, std::string_view bytes, std::size_t& written) {
  written = 0;
  int regular = -1;  // not asked yet
  while (written < bytes.size()) {
    std::size_t size = bytes.size() - written;
    if (gTerminationRequested != 0) {
      if (regular < 0) regular = target.IsRegular() ? 1 : 0;
      if (regular == 0) {
        if (!target.TakesBytesNow()) return EINTR;
        size = std::min<std::size_t>(size, PIPE_BUF);
      } else if (gTerminationRequested > 1) {
        return EINTR;
      }
    }
    std::size_t stored = 0;
    const int error = target.WriteOnce(bytes.substr(written, size), stored);
    written += stored;
    if (error == EINTR) continue;  // the flags decide at the top
    if (error == EAGAIN || error == EWOULDBLOCK) return gTerminationRequested != 0 ? EINTR : error;
    if (error != 0) return error;
    if (stored == 0) return 0;
  }
  return 0;
}

int YieldingWrite(int fd, std::string_view bytes, std::size_t& written) {
  DescriptorTarget target(fd);
  return YieldingWrite(target, bytes, written);
}

}  // namespace tfion
