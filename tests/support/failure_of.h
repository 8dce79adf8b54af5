// The run-time error number an action ends with, for tests of failures.
#pragma once

#include <optional>

#include "core/failure_code.h"

namespace tfion::testing {

// Runs the action; the number of the RunFailure it throws, or nothing when it
// completes.
template <typename F>
std::optional<int> FailureOf(F&& action) {
  try {
    action();
  } catch (const RunFailure& failure) {
    return failure.code;
  }
  return std::nullopt;
}

}  // namespace tfion::testing
