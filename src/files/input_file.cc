// Plain read(2) calls, retried on EINTR.
#include "files/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tfion {

ReadOutcome ReadInPieces(const std::string& path, bool standardInput,
                         const std::function<void(std::string_view)>& piece) {
  const int fd = standardInput ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ReadOutcome{errno, false};
  ReadOutcome outcome;
  struct stat info {};
  // Opening a directory read-only succeeds, so it is caught here, before any read; if fstat itself
  // fails, the reads go ahead.
  if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    outcome.error = EISDIR;
  } else {
    char buffer[65536];
    for (;;) {
      const ssize_t got = read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) outcome.error = errno;
      if (got <= 0) break;
      // The view points into `buffer`, which the next read overwrites, so `piece` must copy what
      // it keeps; pieces already handed over stand even if a later read fails.
      piece(std::string_view(buffer, static_cast<std::size_t>(got)));
    }
  }
  if (!standardInput) close(fd);
  return outcome;
}

}  // namespace tfion
