// Run-time failures: the numbered errors that end a run, and the one
// mechanism that carries them from the failing operation to the run driver.
#pragma once

#include <string_view>

namespace tfion {

// The run-time error numbers this program can meet, with their fixed texts
// in FailureText.
enum FailureCode : int {
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kDeviceTimeout = 24,
  kDeviceFault = 25,
  kOutOfPaper = 27,
  kBadFileNameOrNumber = 52,
  kBadFileMode = 54,
  kDeviceIoError = 57,
  kDiskFull = 61,
  kInputPastEndOfFile = 62,
  kBadFileName = 64,
  kTooManyFiles = 67,
  kDeviceUnavailable = 68,
  kPermissionDenied = 70,
  kDiskNotReady = 71,
  kDiskMediaError = 72,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
};

// The message text of a run-time error; "Unprintable error" for a number
// without one.
std::string_view FailureText(int code);

// Thrown by the failing operation; the run driver adds the line label of the
// step in progress and reports it. Nothing else catches it.
struct RunFailure {
  int code;
  // Identifies the failing operation within its step, for the failing point
  // of the report; 0 when the operation does not say.
  int site = 0;
};

// Thrown when the user stops the program (Ctrl+C or Ctrl+Break at a key
// wait); the run driver answers it with "*Break*" and the end sequence.
struct StopRequest {};

}  // namespace tfion
