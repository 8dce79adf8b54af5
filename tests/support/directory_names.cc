// Listing a directory with opendir and readdir.
#include "support/directory_names.h"

#include <dirent.h>

namespace tfion::testing {

// Collects entry names until readdir returns null, copying each into a string at once because the
// next readdir call may overwrite the entry it returned.
std::vector<std::string> DirectoryNames(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* handle = opendir(dir.c_str())) {
    while (const dirent* entry = readdir(handle)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(handle);
  }
  return names;
}

}  // namespace tfion::testing
