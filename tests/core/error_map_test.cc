// The translation of host errno values into run-time errors, one row per
// host condition and step.
#include "core/error_map.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "core/failure_code.h"

namespace tfion {
namespace {

struct Row {
  int hostErrno;
  FileStep step;
  int runError;
};

TEST(MapHostError, GivesEachHostConditionItsRunTimeError) {
  const Row rows[] = {
      {ENOENT, FileStep::kOpen, kPathNotFound},
      {ENOTDIR, FileStep::kOpen, kPathNotFound},
      {EACCES, FileStep::kOpen, kPathFileAccessError},
      {EPERM, FileStep::kOpen, kPathFileAccessError},
      {EISDIR, FileStep::kOpen, kPathFileAccessError},
      {EROFS, FileStep::kOpen, kPermissionDenied},
      {EROFS, FileStep::kWrite, kPermissionDenied},
      {ETXTBSY, FileStep::kOpen, kPermissionDenied},
      {ENOSPC, FileStep::kWrite, kDiskFull},
      {ENOSPC, FileStep::kDeviceWrite, kDiskFull},
      {EDQUOT, FileStep::kWrite, kDiskFull},
      {EMFILE, FileStep::kOpen, kTooManyFiles},
      {ENFILE, FileStep::kOpen, kTooManyFiles},
      {EIO, FileStep::kWrite, kDeviceIoError},
      {EIO, FileStep::kOpen, kDeviceIoError},
      {ENXIO, FileStep::kOpen, kDeviceUnavailable},
      {ENAMETOOLONG, FileStep::kOpen, kBadFileName},
      // A refusal without a number of its own: any other refusal to open is
      // "Too many files", to write or close "Path/File access error", on a
      // device "Device I/O error".
      {EINVAL, FileStep::kOpen, kTooManyFiles},
      // A loop of symbolic links is no missing directory.
      {ELOOP, FileStep::kOpen, kTooManyFiles},
      {EINVAL, FileStep::kWrite, kPathFileAccessError},
      {EBADF, FileStep::kWrite, kPathFileAccessError},
      {EINVAL, FileStep::kDeviceWrite, kDeviceIoError},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(MapHostError(row.hostErrno, row.step), row.runError)
        << "errno " << row.hostErrno << " at step " << static_cast<int>(row.step);
  }
}

}  // namespace
}  // namespace tfion
