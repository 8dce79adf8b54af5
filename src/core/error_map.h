// The one translation of host errno values into the run-time errors that a
// refused file operation ends the run with.
#pragma once

namespace tfion {

// What was being done when the host refused: the run-time error of a
// refusal that has no number of its own depends on it.
enum class FileStep {
  kOpen,         // opening or creating the results file
  kWrite,        // writing out, truncating or closing a disk file
  kDeviceWrite,  // the same on a character device
};

// The run-time error number for a host errno value.
int MapHostError(int hostErrno, FileStep step);

}  // namespace tfion
