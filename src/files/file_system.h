// The host file system as the program needs it. The results channel: the
// working directory, what a directory holds (for matching names without
// regard to case), opening an existing file for writing, creating one,
// writing, truncating and closing, and whether an opened file is a
// character device. Files written whole or not at all: what a path names, a
// temporary beside the target that an ending signal removes, flushing to
// the disk, and the rename over the target. Every operation returns 0 or
// the host's errno value; MapHostError turns that into a run-time error.
#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tfion {

// What a path names, as stat(2) tells it (links followed).
struct PathInfo {
  bool directory = false;
  unsigned mode = 0;  // the permission bits (07777)
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The process's working directory, as an absolute host path.
  virtual int CurrentDirectory(std::string& path) = 0;
  // True when something exists under exactly this host path.
  virtual bool Exists(const std::string& path) = 0;
  // The entry names of a directory ("." and ".." left out).
  virtual int ListDirectory(const std::string& path, std::vector<std::string>& names) = 0;
  // Opens an existing file for writing, keeping its contents. EINTR when
  // an ending signal ended the wait (a FIFO waiting for its reader).
  virtual int OpenExisting(const std::string& path, int& handle) = 0;
  // Creates a file with ordinary permissions and opens it for writing; a
  // dangling symbolic link gets its target created. EINTR as above.
  virtual int Create(const std::string& path, int& handle) = 0;
  // Writes the bytes, repeating interrupted writes; written tells how many
  // were stored, also on failure. A return of 0 with written below the size
  // means the medium is full. EINTR: an ending signal came, and the rest
  // was given up because the file (a pipe, a FIFO, a device) would not take
  // it without waiting.
  virtual int Write(int handle, std::string_view bytes, std::size_t& written) = 0;
  // Cuts the file to zero length.
  virtual int Truncate(int handle) = 0;
  virtual int Close(int handle) = 0;
  virtual bool IsCharacterDevice(int handle) = 0;

  // What the path names; ENOENT when nothing.
  virtual int Inspect(const std::string& path, PathInfo& info) = 0;
  // 0 when this process may create files in the directory, else why not
  // (EACCES, EROFS).
  virtual int CanCreateIn(const std::string& directory) = 0;
  // Creates a temporary file under this new name (EEXIST when the name is
  // taken), open for writing with ordinary permissions. Until it is renamed
  // or removed, an ending signal removes it before the program ends.
  virtual int CreateTemporary(const std::string& path, int& handle) = 0;
  // Gives an open file these permission bits, the umask not applied.
  virtual int SetMode(int handle, unsigned mode) = 0;
  // Puts what was written on the disk; a file that cannot be flushed (a
  // device, a read-only medium) counts as flushed.
  virtual int Sync(int handle) = 0;
  // Moves a file to a new name in one step, replacing what is there, or
  // with `replace` false refusing with EEXIST a name that exists (also one
  // that appears at the last moment). The new name is on the disk after.
  virtual int Rename(const std::string& from, const std::string& to, bool replace) = 0;
  // Removes a file.
  virtual int Remove(const std::string& path) = 0;
};

// The directory that holds a path's last component: "." for a bare name,
// "/" for a name at the root.
inline std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace tfion
