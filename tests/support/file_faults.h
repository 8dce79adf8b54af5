// The ways writing a file whole can fail on the in-memory file system, each
// with the reason its writer must give: the tables of the whole-file
// writer's tests and of the solve command's.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "support/fake_file_system.h"

namespace tfion::testing {

struct FileFault {
  std::string name;
  // Tells the file system to fail; `writes` is how many Write calls the
  // whole file takes.
  std::function<void(FakeFileSystem& files, std::size_t writes)> apply;
  int error;  // the errno the failure reports
};

// A full disk on the last write and on the first, an I/O error, a write
// that stores nothing, a failing flush, close and rename.
std::vector<FileFault> WholeFileFaults();

}  // namespace tfion::testing
