// Host errno values to run-time errors. Conditions that have a run-time error
// of their own (a missing directory, no access, a write-protected disk, a
// full disk, no free handle, a device fault) keep its number; any other
// refusal takes the number the results file gives an unexplained refusal at
// that step.
#include "core/error_map.h"

#include <cerrno>

#include "core/failure_code.h"

namespace tfion {

int MapHostError(int hostErrno, FileStep step) {
  switch (hostErrno) {
    case ENOENT:
    case ENOTDIR:
      return kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
      return kPathFileAccessError;
    case EROFS:
    case ETXTBSY:  // a sharing conflict: the file is in use as a program
    case EBUSY:
      return kPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskFull;
    case EMFILE:
    case ENFILE:
      return kTooManyFiles;
    case EIO:
      return kDeviceIoError;
    case ENXIO:
    case ENODEV:
      return kDeviceUnavailable;
    case ENAMETOOLONG:
      return kBadFileName;
    default:
      break;
  }
  switch (step) {
    case FileStep::kOpen:
      return kTooManyFiles;
    case FileStep::kWrite:
      return kPathFileAccessError;
    case FileStep::kDeviceWrite:
      return kDeviceIoError;
  }
  return kDeviceIoError;
}

}  // namespace tfion
