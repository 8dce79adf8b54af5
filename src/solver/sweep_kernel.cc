// The sweep's fast path. Each value is formed exactly as the checked steps
// form it (the same extended operations in the same order, the same stored
// singles), so the fast and the checked path agree bit for bit; only the
// failure tests differ, and a raised flag hands the point back unfinished.
#include "solver/sweep_kernel.h"

#include <cmath>
#include <vector>

#include "core/power_sequence.h"
#include "platform/fp_flags.h"
#include "state/line_labels.h"
#include "state/step.h"

namespace tfion {
namespace {

// Power(a, 0.5) for a >= 0 as the power operator gives it; a negative base
// raises the invalid flag in fyl2x, which hands the point back.
inline Ext RootOf(Ext a) { return a == 0 ? Ext{0} : PowerSequence(a, 0.5L); }

}  // namespace

bool FillGridFast(RunState& run, Session& session) {
  const int n = CommonGridSize(run);
  if (n < 0) return false;
  // i*h is exact in extended precision, so each element is one rounding of
  // the exact product, and the rounding grows with i: when x[NP] is finite
  // every element is.
  const Ext h = static_cast<Ext>(run.h);
  if (std::isinf(static_cast<float>(h * n))) return false;
  std::vector<float>& x = run.x.Elements();
  for (int i = 0; i <= n; ++i) x[static_cast<std::size_t>(i)] = static_cast<float>(h * i);
  run.i = static_cast<float>(n + 1);
  PollConsoleEvents(session);
  return true;
}

void SweepFast(RunState& run, Session& session, RootMemo& lastC1, RootMemo& lastC3,
               IntegrationStats* stats) {
  const int n = CommonGridSize(run);
  if (n < 0 || run.i != static_cast<float>(n - 1)) return;
  float* const fi = run.FI.Elements().data();
  const float* const x = run.x.Elements().data();
  const Ext h2over12 = static_cast<Ext>(run.h2over12);
  IntegrationStats counts;
  fpu::ClearFlags();

  int i = n - 1;
  float fGuess = 0;
  float c1 = 0;
  float c2 = 0;
  float c3 = 0;
  for (; i >= 2; --i) {
    PollConsoleEvents(session);
    const auto at = static_cast<std::size_t>(i);
    // c1 and c2, with their roots taken from the point above where its
    // ratios were the same.
    long powers = 0;
    const Ext c1Base = static_cast<Ext>(fi[at]) / static_cast<Ext>(x[at]);
    Ext g1;
    if (lastC3.valid && lastC3.base == c1Base) {
      g1 = lastC3.root;
    } else {
      g1 = RootOf(c1Base);
      ++powers;
    }
    const float pointC1 = static_cast<float>(((g1 * 5) * h2over12) * 2 + 2);
    const Ext c2Base = static_cast<Ext>(fi[at + 1]) / static_cast<Ext>(x[at + 1]);
    Ext g2;
    if (lastC1.valid && lastC1.base == c2Base) {
      g2 = lastC1.root;
    } else {
      g2 = RootOf(c2Base);
      ++powers;
    }
    const float pointC2 = static_cast<float>(1 - g2 * h2over12);
    // The numerator is the same in every repetition; the checked step forms
    // it afresh each time from the same singles.
    const Ext numerator = static_cast<Ext>(fi[at]) * static_cast<Ext>(pointC1) -
                          static_cast<Ext>(fi[at + 1]) * static_cast<Ext>(pointC2);

    float guess = fi[at];
    float value = 0;
    float pointC3 = 0;
    RootMemo c3Root;
    long repetition = 1;
    bool trouble = false;
    bool guardHit = false;
    for (;; ++repetition) {
      const Ext c3Base = static_cast<Ext>(guess) / static_cast<Ext>(x[at - 1]);
      const Ext g3 = RootOf(c3Base);
      c3Root = RootMemo{true, c3Base, g3};
      pointC3 = static_cast<float>(1 - g3 * h2over12);
      value = static_cast<float>(numerator / static_cast<Ext>(pointC3));
      if (fpu::X87TroubleFlags(value) != 0) {
        trouble = true;
        break;
      }
      if (guess == value) break;
      guess = value;
      if (repetition >= kMaxRepetitionsPerPoint) {
        guardHit = true;
        break;
      }
    }
    if (trouble || fpu::TroubleFlags(value) != 0) break;

    fi[at - 1] = value;
    lastC1 = RootMemo{true, c1Base, g1};
    lastC3 = c3Root;
    fGuess = value;
    c1 = pointC1;
    c2 = pointC2;
    c3 = pointC3;
    ++counts.points;
    counts.repetitions += repetition;
    counts.powers += powers + repetition;
    if (guardHit) ++counts.guardHits;
    if (repetition > counts.maxRepetitions) counts.maxRepetitions = repetition;
  }

  if (i != n - 1) {
    // At least one point was solved: the scratch values and the label are
    // those its checked steps leave.
    run.fGuess = fGuess;
    run.c1 = c1;
    run.c2 = c2;
    run.c3 = c3;
    session.label = label::kNextPoint;
  }
  run.i = static_cast<float>(i < 2 ? 1 : i);
  if (stats != nullptr) {
    stats->points += counts.points;
    stats->repetitions += counts.repetitions;
    stats->powers += counts.powers;
    stats->guardHits += counts.guardHits;
    if (counts.maxRepetitions > stats->maxRepetitions) {
      stats->maxRepetitions = counts.maxRepetitions;
    }
  }
}

}  // namespace tfion
