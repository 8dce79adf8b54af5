// The results summary and particular values (to be built).
#include "analysis/results_summary.h"

namespace tfion {

void PrintResultsSummary(RunState& /*run*/, Session& /*session*/) {}
void AnswerParticularValues(RunState& /*run*/, Session& /*session*/) {}

}  // namespace tfion
