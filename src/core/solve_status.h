// How a solver inside the library ends, the same for the ion and the cell:
// solved, or which kind of failure, so that the public API can give a
// caller a status to act on. The reason in words travels beside it.
#pragma once

namespace tfion {

enum class SolveStatus {
  kSolved,
  kBadInput,            // an argument the solver does not take (refused before any work)
  kNoConvergence,       // the iteration (the shooting, the search for mu) did not converge
  kAccuracyNotReached,  // a solution, but its error bound passes what the solver stands behind
  kOutOfRange,          // a good input outside the range the method covers (refused before work)
  kOverflow,            // the numbers lie beyond the range of extended (long double) numbers
};

}  // namespace tfion
