// The results file's name: the typed text checked and prepared by the
// program's own name rules (device names, the one drive C:, upper-case
// folding, refused characters, 8.3 point insertion, "." and "..", the length
// limit), then found on the case-sensitive host.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/file_system.h"

namespace tfion {

enum class NameTarget {
  kDisk,            // a file (or a host device reached through a path)
  kScreen,          // SCRN:
  kStandardOutput,  // CONS:
};

struct PathComponent {
  std::string text;
  bool fromHost;  // part of the working directory: used as the host gives it
};

struct PreparedName {
  NameTarget target = NameTarget::kDisk;
  std::vector<PathComponent> components;  // from the root; the last names the file
};

// Checks and prepares the typed name; a refused name ends the run with its
// run-time error (52, 54, 64 or 68). Reads the working directory only for a
// relative name.
PreparedName PrepareFileName(std::string_view typed, FileSystem& files);

struct HostPath {
  std::string path;  // the host path to open or create
  bool exists;       // something is there already
};

// Each typed directory matched exactly, else without regard to case, against
// what exists; the last component likewise, else the prepared upper-case
// name, to be created.
HostPath FindOnHost(const PreparedName& name, FileSystem& files);

}  // namespace tfion
