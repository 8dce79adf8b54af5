// An in-memory file system for tests: directories and files by host path, a
// working directory, a log of every operation, and failures on command (a
// full disk, a read-only file system, no free descriptors, a refused write
// or close, no working directory).
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace tfion::testing {

class FakeFileSystem : public FileSystem {
 public:
  FakeFileSystem();

  // Adds the directory and every directory above it.
  void AddDirectory(const std::string& path);
  // Adds a file (and its directories) with the contents.
  void AddFile(const std::string& path, const std::string& contents, bool readOnly = false);
  void AddCharacterDevice(const std::string& path);
  bool HasFile(const std::string& path) const { return files_.count(path) != 0; }
  const std::string& Contents(const std::string& path) const { return files_.at(path).contents; }
  // Paths of the files, sorted.
  std::vector<std::string> FilePaths() const;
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

  std::string currentDirectory = "/work";
  int currentDirectoryError = 0;  // errno for CurrentDirectory, 0 to succeed
  std::size_t diskSpace = static_cast<std::size_t>(-1);  // bytes a write may still add
  bool readOnlyFileSystem = false;
  bool noFreeDescriptor = false;
  int writeError = 0;  // errno for every Write, 0 to succeed
  int closeError = 0;  // errno for every Close (the handle is released anyway)
  // One line per operation: "create PATH", "open PATH", "truncate PATH",
  // "write PATH N", "close PATH".
  std::vector<std::string> log;

 private:
  struct File {
    std::string contents;
    bool readOnly = false;
    bool device = false;
  };
  static std::string Parent(const std::string& path);
  int Opened(const std::string& path, int& handle);

  std::set<std::string> directories_;
  std::map<std::string, File> files_;
  std::map<int, std::string> handles_;
  int nextHandle_ = 3;
};

}  // namespace tfion::testing
