// The grid's size rules in one place: the number of intervals a run takes
// when the answer is 0, the largest last subscript an array may have, and the
// allocation of the two grid arrays with its failures. The dialogue, the
// classic scheme, the fast loops and the command line's --np all read them here.
#pragma once

#include "state/run_state.h"

namespace tfion {

// The grid intervals when the grid question is answered with 0 (or nothing).
inline constexpr int kDefaultIntervals = 500;

// The largest last subscript an array may have: 16384 elements. A grid of NP
// intervals has the last subscript NP, so this is also the most intervals.
inline constexpr int kMaxLastSubscript = 16383;

// Creates the two grid arrays with subscripts 0..NP (NP rounded by the
// subscript rule, all elements 0); RunFailure kSubscriptOutOfRange for a last
// subscript outside 0..kMaxLastSubscript, kOutOfMemory when memory runs out.
void AllocateGrid(RunState& run);

}  // namespace tfion
