// The real file system: POSIX calls on the host, with the host's errno
// values passed back unchanged. Its temporaries are on the list that an
// ending signal removes (temporary_list.h).
#pragma once

#include "files/file_system.h"

namespace tfion {

class HostFileSystem : public FileSystem {
 public:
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
};

}  // namespace tfion
