// The faults, one row each. The errno values differ where the host could
// give different ones, so a test sees that the reason of the step that
// failed is the one reported.
#include "support/file_faults.h"

#include <cerrno>

namespace tfion::testing {

std::vector<FileFault> WholeFileFaults() {
  return {
      {"the disk fills during the last write",
       [](FakeFileSystem& files, std::size_t writes) { files.failingWrite = writes; }, ENOSPC},
      {"the first write meets an I/O error",
       [](FakeFileSystem& files, std::size_t) {
         files.failingWrite = 1;
         files.failingWriteError = EIO;
       },
       EIO},
      {"a write stores nothing and gives no reason",
       [](FakeFileSystem& files, std::size_t) { files.diskSpace = 100; }, ENOSPC},
      {"the flush to the disk fails",
       [](FakeFileSystem& files, std::size_t) { files.syncError = EIO; }, EIO},
      {"the close fails", [](FakeFileSystem& files, std::size_t) { files.closeError = EDQUOT; },
       EDQUOT},
      {"the rename over the target fails",
       [](FakeFileSystem& files, std::size_t) { files.renameError = EROFS; }, EROFS},
  };
}

}  // namespace tfion::testing
