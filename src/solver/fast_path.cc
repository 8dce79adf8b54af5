// The common case of the fast loops.
#include "solver/fast_path.h"

#include "state/grid_allocation.h"

namespace tfion {

int CommonGridSize(const RunState& run) {
  if (!(run.NP >= 2 && run.NP <= kMaxLastSubscript)) return -1;
  const int n = static_cast<int>(run.NP);
  if (static_cast<float>(n) != run.NP) return -1;
  const auto elements = static_cast<std::size_t>(n) + 1;
  if (run.x.Elements().size() != elements || run.FI.Elements().size() != elements) return -1;
  return n;
}

}  // namespace tfion
