// The results file (to be built).
#include "analysis/results_file.h"

namespace tfion {

void WriteResultsFile(RunState& /*run*/, Session& /*session*/) {}
void CloseAllFiles(Session& /*session*/) {}

}  // namespace tfion
