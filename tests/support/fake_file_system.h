// An in-memory file system for tests: directories, files, devices and
// symbolic links by host path, a working directory, a log of every
// operation, and failures on command (a full disk, a read-only file system,
// no free descriptors, a refused write, close, flush or rename, no working
// directory, the n-th write failing half-way, interrupted writes). Writes go
// through the program's own write loop, which must repeat the interrupted
// ones.
#pragma once

#include <cerrno>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "files/file_system.h"

namespace tfion::testing {

class FakeFileSystem : public FileSystem {
 public:
  FakeFileSystem();

  // Adds the directory and every directory above it.
  void AddDirectory(const std::string& path);
  // Adds a file (and its directories) with the contents.
  void AddFile(const std::string& path, const std::string& contents, bool readOnly = false);
  void AddCharacterDevice(const std::string& path);
  // A symbolic link at path to target (absolute, or relative to the link's
  // directory); the target need not exist.
  void AddLink(const std::string& path, const std::string& target);
  bool IsDirectory(const std::string& path) const { return directories_.count(path) != 0; }
  // The file an open handle writes to, links followed.
  const std::string& FileOf(int handle) const { return handles_.at(handle); }
  bool HasFile(const std::string& path) const { return files_.count(path) != 0; }
  const std::string& Contents(const std::string& path) const { return files_.at(path).contents; }
  // Paths of the files, sorted.
  std::vector<std::string> FilePaths() const;
  // Every file with its contents, by path.
  std::map<std::string, std::string> AllFiles() const;
  // Handles open now.
  std::size_t OpenHandles() const { return handles_.size(); }

  int CurrentDirectory(std::string& path) override;
  bool Exists(const std::string& path) override;
  int ListDirectory(const std::string& path, std::vector<std::string>& names) override;
  int OpenExisting(const std::string& path, int& handle) override;
  int Create(const std::string& path, int& handle) override;
  int Write(int handle, std::string_view bytes, std::size_t& written) override;
  int Truncate(int handle) override;
  int Close(int handle) override;
  bool IsCharacterDevice(int handle) override;
  int Inspect(const std::string& path, PathInfo& info) override;
  int CanCreateIn(const std::string& directory) override;
  int CreateTemporary(const std::string& path, int& handle) override;
  int SetMode(int handle, unsigned mode) override;
  int Sync(int handle) override;
  int Rename(const std::string& from, const std::string& to, bool replace) override;
  int Remove(const std::string& path) override;

  std::string currentDirectory = "/work";
  int currentDirectoryError = 0;                         // errno for CurrentDirectory, 0 to succeed
  std::size_t diskSpace = static_cast<std::size_t>(-1);  // bytes a write may still add
  bool readOnlyFileSystem = false;
  bool noFreeDescriptor = false;
  int writeError = 0;  // errno for every Write, 0 to succeed
  int closeError = 0;  // errno for every Close (the handle is released anyway)
  // The failingWrite-th Write (1 for the first, 0 for none) stores half of
  // its bytes and then fails with failingWriteError, as a disk that fills.
  std::size_t failingWrite = 0;
  int failingWriteError = ENOSPC;
  // Writes to come that a signal interrupts (EINTR before anything is
  // stored, then a short write); the write loop must go on with the rest.
  std::size_t interruptions = 0;
  int syncError = 0;    // errno for every Sync, 0 to succeed
  int renameError = 0;  // errno for every Rename (nothing moves), 0 to succeed
  // One line per operation: "create PATH", "open PATH", "truncate PATH",
  // "write PATH N", "close PATH", "temporary PATH", "mode PATH", "sync PATH",
  // "rename FROM TO", "remove PATH".
  std::vector<std::string> log;

 private:
  struct File {
    std::string contents;
    bool readOnly = false;
    bool device = false;
    unsigned mode = 0644;
  };
  static std::string Parent(const std::string& path);
  int Opened(const std::string& path, int& handle);
  // The path with the links of its directories followed, not of its last
  // component (what a rename or a removal acts on); errors as Resolve.
  int EntryOf(const std::string& path, std::string& entry) const;
  bool Taken(const std::string& entry) const;
  // One write(2) of the in-memory file, with the faults asked for.
  int WriteOnce(File& file, bool failing, bool& halfStored, std::string_view bytes,
                std::size_t& stored);
  // The path with every link followed, the last component's too; 0, or
  // ENOENT for a missing directory, ENOTDIR for a file used as one, ELOOP
  // after 40 links. The last component itself need not exist.
  int Resolve(const std::string& path, std::string& resolved) const;

  std::set<std::string> directories_;
  std::map<std::string, File> files_;
  std::map<std::string, std::string> links_;
  std::map<int, std::string> handles_;
  int nextHandle_ = 3;
  std::size_t writes_ = 0;  // Write calls so far
  bool shortNext_ = false;  // the write after an interruption stores half
};

}  // namespace tfion::testing
