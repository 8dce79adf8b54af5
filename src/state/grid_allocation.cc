// The allocation of the grid arrays, with the dimension check before it and
// memory running out translated into the run-time failure.
#include "state/grid_allocation.h"

#include <new>

#include "core/failure_code.h"
#include "core/number_model.h"

namespace tfion {

void AllocateGrid(RunState& run) {
  const int n = ToSubscript(run.NP);
  if (n < 0 || n > kMaxLastSubscript) throw RunFailure{kSubscriptOutOfRange};
  try {
    run.x.Create(n);
    run.FI.Create(n);
  } catch (const std::bad_alloc&) {
    throw RunFailure{kOutOfMemory};
  }
}

}  // namespace tfion
