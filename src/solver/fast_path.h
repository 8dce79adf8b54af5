// What the fast loops of the integration and the analysis share: the choice
// of path (the checked steps alone serve as the reference they are compared
// with) and the test for the common case they handle.
#pragma once

#include "state/run_state.h"

namespace tfion {

// kUse lets a step run its fast loop where the case is common; kCheckedOnly
// runs every operation through the checked number model.
enum class FastPath { kUse, kCheckedOnly };

// The grid size as a whole number when the fast loops may run: NP whole,
// 2 to kMaxLastSubscript, both arrays with elements 0..NP; otherwise -1.
int CommonGridSize(const RunState& run);

}  // namespace tfion
