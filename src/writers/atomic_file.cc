// Whole-file writes: a temporary beside the target, fsync, then rename(2),
// which replaces the target in one step. Without permission to replace,
// renameat2's RENAME_NOREPLACE (or link(2) where the file system lacks it)
// refuses a target that appeared while the file was being written.
#include "writers/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "writers/temporary_cleanup.h"

namespace tfion {
namespace {

using Status = AtomicWriteResult::Status;

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

AtomicWriteResult Result(Status status, std::string message) {
  return AtomicWriteResult{status, std::move(message)};
}

std::string ExistsMessage(const std::string& path) {
  return path + " already exists (add --force to replace it)";
}

void SyncDirectory(const std::string& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // the rename is on the disk too; some file systems refuse, harmlessly
  close(fd);
}

// Moves `from` to `to` unless `to` exists. Returns 0 or an errno value.
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (link(from.c_str(), to.c_str()) == 0) {
    unlink(from.c_str());
    return 0;
  }
  if (errno == EEXIST) return EEXIST;
  // Neither is supported here (some network and foreign file systems): a
  // check just before the rename is the best left.
  struct stat info {};
  if (lstat(to.c_str(), &info) == 0) return EEXIST;
  return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

AtomicWriteResult CheckWritable(const std::string& path, bool replace) {
  if (path.empty()) return Result(Status::kUnavailable, "an empty file name was given");
  if (path.back() == '/') return Result(Status::kUnavailable, path + " names a directory");
  struct stat info {};
  if (stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return Result(Status::kUnavailable, path + " is a directory");
    if (!replace) return Result(Status::kExists, ExistsMessage(path));
  }
  const std::string directory = DirectoryOf(path);
  if (stat(directory.c_str(), &info) != 0) {
    return Result(Status::kUnavailable,
                  "cannot write " + path + ": " + directory + ": " + std::strerror(errno));
  }
  if (!S_ISDIR(info.st_mode)) {
    return Result(Status::kUnavailable,
                  "cannot write " + path + ": " + directory + " is not a directory");
  }
  if (access(directory.c_str(), W_OK | X_OK) != 0) {
    return Result(Status::kUnavailable,
                  "cannot write " + path + ": " + directory + ": " + std::strerror(errno));
  }
  return Result(Status::kWritten, "");
}

AtomicWriteResult AtomicFile::Failed(const std::string& what, int error) {
  Abandon();
  return Result(Status::kFailed, what + " " + path_ + ": " + std::strerror(error));
}

AtomicWriteResult AtomicFile::Open(const std::string& path, bool replace) {
  Abandon();
  AtomicWriteResult check = CheckWritable(path, replace);
  if (check.status != Status::kWritten) return check;
  path_ = path;
  replace_ = replace;
  writeError_ = 0;
  const std::string directory = DirectoryOf(path);
  const std::string prefix = (directory == "." && path.find('/') == std::string::npos
                                  ? std::string()
                                  : directory + (directory == "/" ? "" : "/")) +
                             "." + BaseOf(path) + ".";
  fd_ = CreateListedTemporary(prefix, temporary_, slot_);
  if (fd_ < 0) {
    const int error = errno;
    temporary_.clear();
    return Result(Status::kUnavailable, "cannot write " + path + ": " + std::strerror(error));
  }
  struct stat info {};
  if (replace && stat(path.c_str(), &info) == 0) {
    fchmod(fd_, info.st_mode & 07777);
  }
  return Result(Status::kWritten, "");
}

void AtomicFile::Write(std::string_view bytes) {
  while (fd_ >= 0 && writeError_ == 0 && !bytes.empty()) {
    const ssize_t wrote = write(fd_, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      writeError_ = wrote < 0 ? errno : EIO;
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
}

AtomicWriteResult AtomicFile::Commit() {
  if (fd_ < 0) return Result(Status::kFailed, "no file is open");
  if (writeError_ != 0) return Failed("cannot write", writeError_);
  if (fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) return Failed("cannot write", errno);
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0 && errno != EINTR) return Failed("cannot write", errno);
  const int error =
      replace_ ? (rename(temporary_.c_str(), path_.c_str()) == 0 ? 0 : errno)
               : RenameNoReplace(temporary_, path_);
  if (error == EEXIST) {
    Abandon();
    return Result(Status::kExists, ExistsMessage(path_));
  }
  if (error != 0) return Failed("cannot write", error);
  UnlistTemporary(slot_);
  slot_ = -1;
  temporary_.clear();
  SyncDirectory(DirectoryOf(path_));
  return Result(Status::kWritten, "");
}

void AtomicFile::Abandon() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
  UnlistTemporary(slot_);
  slot_ = -1;
}

AtomicWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes,
                                      bool replace) {
  AtomicFile file;
  AtomicWriteResult opened = file.Open(path, replace);
  if (opened.status != Status::kWritten) return opened;
  file.Write(bytes);
  return file.Commit();
}

}  // namespace tfion
