// The solvers' own status (one for the ion and the cell) as the public
// Status a caller acts on, and the public value-and-error of each model.
#pragma once

#include <tfion/status.h>

#include "core/solve_status.h"

namespace tfion {

// The public status for a solver's; kSolved is kOk.
Status PublicStatus(SolveStatus status) noexcept;

// A value with a bound on its relative error (the ion's quantities).
inline Estimate RelativeEstimate(long double value, long double error) {
  return {value, error, ErrorBound::kRelative};
}

// A value with a bound on its absolute error (the cell's quantities).
inline Estimate AbsoluteEstimate(long double value, long double error) {
  return {value, error, ErrorBound::kAbsolute};
}

}  // namespace tfion
