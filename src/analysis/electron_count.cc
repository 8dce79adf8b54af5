// The electron-count check (to be built).
#include "analysis/electron_count.h"

namespace tfion {

void CheckElectronCount(RunState& /*run*/, Session& /*session*/) {}

}  // namespace tfion
