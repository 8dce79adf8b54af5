// How many processors this process may run on: its affinity mask (taskset,
// a container's CPU set), not the machine's count.
#pragma once

namespace tfion {

// The cores this process may run on, at least 1.
unsigned UsableCores();

}  // namespace tfion
