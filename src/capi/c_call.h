// How a call of the C interface ends: the library's status as the C code
// and the reason copied into the caller's buffer, and the guard that keeps
// every exception inside the library. Each entry point of tfion/c.h runs
// its work through CCall, so running out of memory is TFION_OUT_OF_MEMORY.
#pragma once

#include <cstddef>
#include <new>
#include <string_view>

#include <tfion/c.h>
#include <tfion/status.h>

namespace tfion {

// A double of the C interface as the long double the C++ interface takes
// (exact; said openly, as -Wdouble-promotion asks).
inline long double Wide(double x) noexcept { return static_cast<long double>(x); }

// The C code of a status of the C++ interface: the one map between them.
int CStatus(Status status) noexcept;

// The name of a C status code, "unknown status" for a number that is none.
const char* CStatusName(int code) noexcept;

// Copies text into reason[0..size): NUL-terminated, cut short to fit and
// never inside a UTF-8 sequence; nothing when reason is NULL or size 0.
void WriteReason(std::string_view text, char* reason, std::size_t size) noexcept;

// Writes the reason (empty for kOk) and returns the C code of status.
inline int Finish(Status status, std::string_view why, char* reason, std::size_t size) noexcept {
  WriteReason(status == Status::kOk ? std::string_view() : why, reason, size);
  return CStatus(status);
}

// work(), which returns a C code through Finish; TFION_OUT_OF_MEMORY when
// it runs out of memory. The C++ interface it calls throws nothing else.
template <typename Work>
int CCall(char* reason, std::size_t size, Work&& work) noexcept {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    return Finish(Status::kOutOfMemory, "out of memory", reason, size);
  }
}

}  // namespace tfion
