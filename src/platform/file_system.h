// The host file system as the results channel needs it. (Filled in with the
// results file.)
#pragma once

namespace tfion {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
};

}  // namespace tfion
