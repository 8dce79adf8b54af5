// The affinity mask read from the kernel; the machine's count when the
// kernel gives none.
#include "platform/usable_cores.h"

#include <sched.h>

#include <thread>

namespace tfion {

unsigned UsableCores() {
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
