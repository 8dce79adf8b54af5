// The default thread count of a batch.
#include "batch/ordered_runner.h"

#include <sched.h>

namespace tfion {

unsigned DefaultJobCount() {
  // The affinity mask counts the cores this process may use (taskset, a
  // container's CPU set); hardware_concurrency counts the machine's.
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    const int cores = CPU_COUNT(&set);
    if (cores > 0) return static_cast<unsigned>(cores);
  }
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? cores : 1;
}

}  // namespace tfion
