// The one way a call of the public API turns running out of memory into a
// status: every entry point runs its work through GuardedCall, so no
// std::bad_alloc leaves the library. The work is a named function of the
// entry's own source, so that a reader follows each call by its name.
#pragma once

#include <new>
#include <utility>

#include <tfion/status.h>

namespace tfion {

// work(args...) or, when it runs out of memory, a Result with kOutOfMemory.
// The reason fits the string's own storage, so setting it cannot fail too.
template <typename Result, typename... Params, typename... Args>
Result GuardedCall(Result (*work)(Params...), Args&&... args) noexcept {
  try {
    return work(std::forward<Args>(args)...);
  } catch (const std::bad_alloc&) {
    Result result;
    result.status = Status::kOutOfMemory;
    result.reason = "out of memory";
    return result;
  }
}

}  // namespace tfion
