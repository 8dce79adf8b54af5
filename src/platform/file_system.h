// The host file system as the results channel needs it: the working
// directory, what a directory holds (for matching names without regard to
// case), opening an existing file for writing, creating one, writing,
// truncating and closing, and whether an opened file is a character device.
// Every operation returns 0 or the host's errno value; MapHostError turns
// that into a run-time error.
#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tfion {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The process's working directory, as an absolute host path.
  virtual int CurrentDirectory(std::string& path);
  // True when something exists under exactly this host path.
  virtual bool Exists(const std::string& path);
  // The entry names of a directory ("." and ".." left out).
  virtual int ListDirectory(const std::string& path, std::vector<std::string>& names);
  // Opens an existing file for writing, keeping its contents.
  virtual int OpenExisting(const std::string& path, int& handle);
  // Creates a file with ordinary permissions and opens it for writing.
  virtual int Create(const std::string& path, int& handle);
  // Writes the bytes; written tells how many were stored, also on failure.
  // A return of 0 with written below the size means the medium is full.
  virtual int Write(int handle, std::string_view bytes, std::size_t& written);
  // Cuts the file to zero length.
  virtual int Truncate(int handle);
  virtual int Close(int handle);
  virtual bool IsCharacterDevice(int handle);
};

// The base class is a file system with nothing on it: every operation is
// refused. HostFileSystem (the real one) and the tests' fake override all.
inline int FileSystem::CurrentDirectory(std::string&) { return ENOSYS; }
inline bool FileSystem::Exists(const std::string&) { return false; }
inline int FileSystem::ListDirectory(const std::string&, std::vector<std::string>&) {
  return ENOSYS;
}
inline int FileSystem::OpenExisting(const std::string&, int&) { return ENOSYS; }
inline int FileSystem::Create(const std::string&, int&) { return ENOSYS; }
inline int FileSystem::Write(int, std::string_view, std::size_t& written) {
  written = 0;
  return ENOSYS;
}
inline int FileSystem::Truncate(int) { return ENOSYS; }
inline int FileSystem::Close(int) { return 0; }
inline bool FileSystem::IsCharacterDevice(int) { return false; }

}  // namespace tfion
