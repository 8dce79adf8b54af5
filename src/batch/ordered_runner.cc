// The default thread count of a batch.
#include "batch/ordered_runner.h"

#include "platform/usable_cores.h"

namespace tfion {

unsigned DefaultJobCount() { return UsableCores(); }

}  // namespace tfion
