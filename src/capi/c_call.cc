// The statuses of the C interface: the C++ statuses mapped onto the C
// codes, which keep their numbers whatever the C++ side adds, and the
// reasons written into callers' buffers.
#include "capi/c_call.h"

#include <algorithm>
#include <cstring>

namespace tfion {

int CStatus(Status status) noexcept {
  switch (status) {
    case Status::kOk:
      return TFION_OK;
    case Status::kBadInput:
      return TFION_BAD_INPUT;
    case Status::kNoConvergence:
      return TFION_NO_CONVERGENCE;
    case Status::kOutOfMemory:
      return TFION_OUT_OF_MEMORY;
    case Status::kAccuracyNotReached:
      return TFION_ACCURACY_NOT_REACHED;
    case Status::kOutOfRange:
      return TFION_OUT_OF_RANGE;
    case Status::kOverflow:
      return TFION_OVERFLOW;
  }
  return TFION_NO_CONVERGENCE;
}

const char* CStatusName(int code) noexcept {
  switch (code) {
    case TFION_OK:
      return "ok";
    case TFION_BAD_INPUT:
      return "bad input";
    case TFION_NO_CONVERGENCE:
      return "no convergence";
    case TFION_OUT_OF_MEMORY:
      return "out of memory";
    case TFION_ACCURACY_NOT_REACHED:
      return "accuracy not reached";
    case TFION_OUT_OF_RANGE:
      return "out of range";
    case TFION_OVERFLOW:
      return "overflow";
    default:
      return "unknown status";
  }
}

void WriteReason(std::string_view text, char* reason, std::size_t size) noexcept {
  if (reason == nullptr || size == 0) return;
  std::size_t length = std::min(text.size(), size - 1);
  // A cut inside a character backs off to its first byte (10xxxxxx continues one).
  if (length < text.size()) {
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0u) == 0x80u) --length;
  }
  if (length > 0) std::memcpy(reason, text.data(), length);
  reason[length] = '\0';
}

}  // namespace tfion

extern "C" const char* tfion_status_name(int status) noexcept { return tfion::CStatusName(status); }
