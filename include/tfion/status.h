// How every call of the tfion library ends: a status and, when it is not kOk,
// a one-line reason. No call throws for bad input or aborts; a status says
// what went wrong and the reason says it in words a user can be shown.
#pragma once

#include <string>

#include <tfion/export.h>

namespace tfion {

enum class Status : int {
  kOk = 0,           // done: the values are good
  kBadInput = 1,     // an argument is outside what the model or the call takes
  kNoSolution = 2,   // the input is good, but no solution the library trusts was found
  kOutOfMemory = 3,  // memory ran out
};

// A short name of the status: "ok", "bad input", "no solution", "out of memory".
TFION_API const char* StatusName(Status status) noexcept;

// The verdict on an input: kOk, or kBadInput (kOutOfMemory) and why.
struct InputCheck {
  Status status = Status::kOk;
  std::string reason;  // one line without a final stop; empty when kOk
};

}  // namespace tfion
