// The fast paths of the two sums over the grid after the boundary loop: the
// charge density of the electron count and the terms of the mean radius.
// Each forms its terms as the checked loop does (the same x87 power
// sequence, the same stored singles) on integer subscripts and reads the
// floating-point flags once per block of points. At a raised flag, a
// negative value, or outside the common case it stops at the start of the
// block and leaves the rest of the loop to the checked steps.
#pragma once

#include "state/run_state.h"
#include "state/session.h"

namespace tfion {

// The electron count's loop from run.i = 1 to NP - 1: chargeSum, mIndex and
// the counter as the checked loop leaves them where this one stops.
void SumChargeFast(RunState& run, Session& session);

// The mean radius's loop from run.i = 0 to NP: rMean and the counter as the
// checked loop leaves them where this one stops.
void SumMeanRadiusFast(RunState& run, Session& session);

}  // namespace tfion
