// Writing gathered bytes to a file descriptor.
#include "platform/fd_sink.h"

#include <unistd.h>

#include <cerrno>

namespace tfion {

void FdSink::Write(std::string_view bytes) {
  pending_.append(bytes);
  if (pending_.size() >= 4096) Flush();
}

void FdSink::Flush() {
  std::size_t done = 0;
  while (done < pending_.size()) {
    const ssize_t wrote = write(fd_, pending_.data() + done, pending_.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      lost_ = true;
      break;
    }
    done += static_cast<std::size_t>(wrote);
  }
  pending_.clear();
}

}  // namespace tfion
