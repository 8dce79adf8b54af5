// The fast path of the inward integration for the common case: a whole grid
// size from 2 to 16383 with arrays to match. It does the operations of the
// checked steps in the same order with the same x87 power sequence, on
// integer subscripts, and reads the floating-point flags once per repetition
// instead of testing each operation. At a raised flag, or outside the common
// case, it stops at the start of the point in trouble and leaves that point
// and the rest to the checked steps, which then fail with their own label.
#pragma once

#include "core/number_model.h"
#include "solver/fast_path.h"
#include "solver/integrate_inward.h"
#include "state/run_state.h"
#include "state/session.h"

namespace tfion {

// The square root of a ratio that an earlier step formed from the very same
// operands: c1 takes the ratio of the last c3 of the point above, c2 that
// point's c1. Remembering the pair gives the bit-identical result without a
// second power evaluation.
struct RootMemo {
  bool valid = false;
  Ext base = 0;
  Ext root = 0;
};

// The grid step x[i] = i*h for i = 0..NP, leaving the counter at NP + 1;
// false, with nothing written, outside the common case or when x[NP] would
// overflow, so that the checked loop does it.
bool FillGridFast(RunState& run, Session& session);

// Solves the sweep's points from run.i (= NP - 1) down to 2 while nothing is
// unusual. Returns with run.i at the first point left to the checked steps
// (1 when none is left), lastC1 and lastC3 as that point needs them, and
// FI, the stats and the scratch values of the run as the checked steps
// would have left them.
void SweepFast(RunState& run, Session& session, RootMemo& lastC1, RootMemo& lastC3,
               IntegrationStats* stats);

}  // namespace tfion
