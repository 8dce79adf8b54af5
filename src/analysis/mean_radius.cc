// The mean radius (to be built).
#include "analysis/mean_radius.h"

namespace tfion {

void PrintMeanRadius(RunState& /*run*/, Session& /*session*/) {}

}  // namespace tfion
