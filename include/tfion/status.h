// How every call of the tfion library ends: a status and, when it is not kOk,
// a one-line reason. No call throws for bad input or aborts; a status says
// what went wrong, so that a program can act on it, and the reason says it
// in words a user can be shown. The numbers are fixed: the C interface
// mirrors them.
#pragma once

#include <string>

#include <tfion/export.h>

namespace tfion {

enum class Status : int {
  kOk = 0,                  // done: the values are good
  kBadInput = 1,            // refused before any work: an argument the call does not take
  kNoConvergence = 2,       // the iteration (shooting, search for mu) did not converge
  kOutOfMemory = 3,         // memory ran out
  kAccuracyNotReached = 4,  // a solution, but its error bound passes what the library stands behind
  kOutOfRange = 5,  // a good input outside the range the method covers (refused before work)
  kOverflow = 6,    // the numbers lie beyond the range of extended (long double) numbers
};

// True for the statuses of a good input without a solution the library
// trusts: kNoConvergence, kAccuracyNotReached and kOverflow.
TFION_API bool IsNoSolution(Status status) noexcept;

// A short name of the status: "ok", "bad input", "no convergence", "out of
// memory", "accuracy not reached", "out of range", "overflow"; "unknown
// status" for a number that is none of them.
TFION_API const char* StatusName(Status status) noexcept;

// The verdict on an input: kOk, or kBadInput (kOutOfRange, kOutOfMemory)
// and why.
struct InputCheck {
  Status status = Status::kOk;
  std::string reason;  // one line without a final stop; empty when kOk
};

// A computed value and an estimated bound on its error, |value - exact| <=
// error (kAbsolute, in the value's own unit) or error |exact| (kRelative),
// exact being the model's own value. The ion's quantities carry relative
// bounds; the cell's absolute ones, since mu, E and F pass through zero.
enum class ErrorBound : int {
  kRelative = 0,
  kAbsolute = 1,
};

struct Estimate {
  long double value = 0.0L;
  long double error = 0.0L;  // the bound, as `bound` says
  ErrorBound bound = ErrorBound::kRelative;
};

}  // namespace tfion
