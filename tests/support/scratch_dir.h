// A scratch directory for the benchmarks, removed when it goes out of scope.
// Its name is short enough to be typed as a results-file path: "/tmp" and
// eight characters, an 8.3 name.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace tfion::testing {

struct ScratchDir {
  ScratchDir() {
    char pattern[] = "/tmp/tbXXXXXX";
    if (mkdtemp(pattern) != nullptr) path = pattern;
  }
  ~ScratchDir() { std::filesystem::remove_all(path); }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  std::string path = "/tmp";
};

}  // namespace tfion::testing
