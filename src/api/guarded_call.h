// The one way a call of the public API turns running out of memory into a
// status: every entry point runs its work through GuardedCall, so no
// std::bad_alloc leaves the library.
#pragma once

#include <new>

#include <tfion/status.h>

namespace tfion {

// work() or, when it runs out of memory, a Result with kOutOfMemory. The
// reason fits the string's own storage, so setting it cannot fail too.
template <typename Result, typename Work>
Result GuardedCall(Work&& work) noexcept {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    Result result;
    result.status = Status::kOutOfMemory;
    result.reason = "out of memory";
    return result;
  }
}

}  // namespace tfion
