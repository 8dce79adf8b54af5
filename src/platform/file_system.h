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
  // Writes the bytes; written tells how many were stored, also on failure.
  // A return of 0 with written below the size means the medium is full.
  // EINTR: an ending signal came, and the rest was given up because the
  // file (a pipe, a FIFO, a device) would not take it without waiting.
  virtual int Write(int handle, std::string_view bytes, std::size_t& written) = 0;
  // Cuts the file to zero length.
  virtual int Truncate(int handle) = 0;
  virtual int Close(int handle) = 0;
  virtual bool IsCharacterDevice(int handle) = 0;
};

}  // namespace tfion
