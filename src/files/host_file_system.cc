// POSIX calls behind the file system interface. Interrupted calls are
// repeated unless an ending signal interrupted them; every other refusal is
// handed back as the host's errno. A rename that must not replace uses
// renameat2's RENAME_NOREPLACE, or link(2) where the file system lacks it.
#include "files/host_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "files/temporary_list.h"
#include "platform/signals.h"
#include "platform/yielding_write.h"

namespace tfion {

int HostFileSystem::CurrentDirectory(std::string& path) {
  std::unique_ptr<char, void (*)(void*)> cwd(getcwd(nullptr, 0), free);
  if (cwd == nullptr) return errno;
  path = cwd.get();
  return 0;
}

bool HostFileSystem::Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

int HostFileSystem::ListDirectory(const std::string& path, std::vector<std::string>& names) {
  DIR* dir = opendir(path.c_str());
  if (dir == nullptr) return errno;
  names.clear();
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  return 0;
}

namespace {

int OpenForWriting(const std::string& path, int flags, int& handle) {
  for (;;) {
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | flags, 0666);
    if (fd >= 0) {
      handle = fd;
      return 0;
    }
    // A FIFO's open waits for a reader: an ending signal ends the wait.
    if (errno != EINTR || gTerminationRequested != 0) return errno;
  }
}

}  // namespace

int HostFileSystem::OpenExisting(const std::string& path, int& handle) {
  return OpenForWriting(path, 0, handle);
}

int HostFileSystem::Create(const std::string& path, int& handle) {
  return OpenForWriting(path, O_CREAT, handle);
}

int HostFileSystem::Write(int handle, std::string_view bytes, std::size_t& written) {
  return YieldingWrite(handle, bytes, written);
}

int HostFileSystem::Truncate(int handle) {
  for (;;) {
    if (ftruncate(handle, 0) == 0) return 0;
    // A device or pipe (/dev/null, a terminal) cannot be cut; there is
    // nothing in it to keep.
    struct stat info;
    if (errno == EINVAL && fstat(handle, &info) == 0 && !S_ISREG(info.st_mode)) return 0;
    if (errno != EINTR) return errno;
  }
}

int HostFileSystem::Close(int handle) {
  // A close that is interrupted has still released the descriptor on Linux,
  // so it is not repeated.
  if (close(handle) == 0 || errno == EINTR) return 0;
  return errno;
}

bool HostFileSystem::IsCharacterDevice(int handle) {
  struct stat info;
  return fstat(handle, &info) == 0 && S_ISCHR(info.st_mode);
}

int HostFileSystem::Inspect(const std::string& path, PathInfo& info) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return errno;
  info.directory = S_ISDIR(status.st_mode);
  info.mode = status.st_mode & 07777;
  return 0;
}

int HostFileSystem::CanCreateIn(const std::string& directory) {
  return access(directory.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

int HostFileSystem::CreateTemporary(const std::string& path, int& handle) {
  return CreateListedFile(path, handle);
}

int HostFileSystem::SetMode(int handle, unsigned mode) {
  return fchmod(handle, static_cast<mode_t>(mode)) == 0 ? 0 : errno;
}

int HostFileSystem::Sync(int handle) {
  if (fsync(handle) == 0 || errno == EINVAL || errno == EROFS) return 0;
  return errno;
}

namespace {

// Moves `from` to `to` unless `to` exists.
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

void SyncDirectory(const std::string& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // some file systems refuse, harmlessly
  close(fd);
}

}  // namespace

int HostFileSystem::Rename(const std::string& from, const std::string& to, bool replace) {
  const int error =
      replace ? (rename(from.c_str(), to.c_str()) == 0 ? 0 : errno) : RenameNoReplace(from, to);
  if (error != 0) return error;
  UnlistFile(from);
  SyncDirectory(DirectoryOf(to));
  return 0;
}

int HostFileSystem::Remove(const std::string& path) {
  const int error = unlink(path.c_str()) == 0 ? 0 : errno;
  UnlistFile(path);
  return error;
}

}  // namespace tfion
