// The grid sums' fast paths, block by block: a block's results are kept only
// when no trouble flag rose during it, so a hand-back always starts from a
// state the checked loop itself reaches.
#include "analysis/grid_sums.h"

#include <algorithm>
#include <cstddef>

#include "core/power_sequence.h"
#include "platform/fp_flags.h"
#include "solver/fast_path.h"
#include "state/step.h"

namespace tfion {
namespace {

// Points between two readings of the flags; the powers of a block overlap
// in the pipeline, which a reading after each point would stop.
constexpr int kBlock = 64;

// Power(a, b) for a >= 0 and b > 0 as the power operator gives it; the
// callers hand a negative base back before.
inline Ext PowerOfNonNegative(Ext a, Ext b) { return a == 0 ? Ext{0} : PowerSequence(a, b); }

}  // namespace

void SumChargeFast(RunState& run, Session& session) {
  const int n = CommonGridSize(run);
  if (n < 0 || run.i != 1) return;
  const float* const fi = run.FI.Elements().data();
  const float* const x = run.x.Elements().data();
  const float target = run.chargeTarget;
  float sum = run.chargeSum;
  float mIndex = run.mIndex;
  fpu::ClearFlags();
  int i = 1;
  while (i <= n - 1) {
    PollConsoleEvents(session);
    const int end = std::min(i + kBlock, n);
    float blockSum = sum;
    float blockIndex = mIndex;
    bool negative = false;
    for (int j = i; j < end; ++j) {
      const auto at = static_cast<std::size_t>(j);
      negative |= fi[at] < 0 || x[at] < 0;
      const Ext cube = PowerOfNonNegative(static_cast<Ext>(fi[at]), 3);
      const Ext term = PowerOfNonNegative(cube * static_cast<Ext>(x[at]), 0.5L);
      blockSum = static_cast<float>(term + static_cast<Ext>(blockSum));
      if (blockSum < target) blockIndex = static_cast<float>(j);
    }
    if (negative || fpu::TroubleFlags(blockSum) != 0) break;
    sum = blockSum;
    mIndex = blockIndex;
    i = end;
  }
  run.chargeSum = sum;
  run.mIndex = mIndex;
  run.i = static_cast<float>(i);
}

void SumMeanRadiusFast(RunState& run, Session& session) {
  const int n = CommonGridSize(run);
  if (n < 0 || run.i != 0) return;
  const float* const fi = run.FI.Elements().data();
  const float* const x = run.x.Elements().data();
  float sum = run.rMean;
  fpu::ClearFlags();
  int i = 0;
  while (i <= n) {
    PollConsoleEvents(session);
    const int end = std::min(i + kBlock, n + 1);
    float blockSum = sum;
    bool negative = false;
    for (int j = i; j < end; ++j) {
      const auto at = static_cast<std::size_t>(j);
      const Ext product = static_cast<Ext>(fi[at]) * static_cast<Ext>(x[at]);
      negative |= product < 0;
      blockSum = static_cast<float>(PowerOfNonNegative(product, 1.5L) + static_cast<Ext>(blockSum));
    }
    if (negative || fpu::TroubleFlags(blockSum) != 0) break;
    sum = blockSum;
    i = end;
  }
  run.rMean = sum;
  run.i = static_cast<float>(i);
}

}  // namespace tfion
