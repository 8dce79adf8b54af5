// Random boundary passes for the tests that hold the fast loops against the
// checked steps: random Z and N, grid sizes from 2 to 16383 (and a few
// outside the common case), boundary radii near the solution, far from it
// and at the extremes, so that some passes fail.
#pragma once

#include <cstdlib>
#include <random>

#include "state/run_state.h"

namespace tfion::testing {

struct PassCase {
  float Z = 10;
  float N = 9;
  float NP = 500;
  float x0 = 12.5f;
};

// How many random passes a differential test runs: fewer in the slower
// builds (sanitizers, no optimisation); TFION_RANDOM_PASSES overrides.
inline int RandomPassCount(int optimised) {
  if (const char* text = std::getenv("TFION_RANDOM_PASSES")) return std::atoi(text);
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
  return optimised / 12;
#else
  return optimised;
#endif
}

// The boundary radius near which f(0) = 1 for Z and N, found by a few
// secant steps on a coarse grid; 0 when the search fails.
float ApproximateSolution(float Z, float N);

// A random pass; `rng` decides everything.
PassCase RandomPass(std::mt19937_64& rng);

// The run a pass leaves, finished or cut short by its failure, over arrays
// that held other values before; k is set from Z.
RunState GridAfterPass(const PassCase& pass);

}  // namespace tfion::testing
