// The extrapolation tableau of each step is built column by column with the
// step numbers 2, 4, 6, ...; the step is taken as soon as the difference of
// the last two diagonal entries is within the tolerance, and the next step's
// length and column count are the ones that promise the least work per unit
// of t (the strategy of Deuflhard, as in Hairer and Wanner's ODEX).
#include "cell/cell_extrapolation.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <type_traits>

namespace tfion {
namespace {

constexpr int kMaxColumns = 10;  // step numbers 2 .. 20
constexpr int kMinTarget = 2;
constexpr int kMaxTarget = kMaxColumns - 2;
constexpr int kMaxSteps = 4000;
// Where eta passes this, the Fermi-Dirac integrals follow their expansion in
// 1/eta^2 (the rest is below e^-40 of them) all the way down to t = 0.
constexpr long double kDegenerateCore = 40.0L;
constexpr long double kRounding = 32.0L * LDBL_EPSILON;
constexpr long double kLongestReach = 0.35L;

constexpr int StepNumber(int column) { return 2 * (column + 1); }

// Evaluations of the right side to build columns 0 .. column, the one at the
// start of the step included.
constexpr int Work(int column) {
  int work = 1;
  for (int j = 0; j <= column; ++j) work += StepNumber(j) - 1;
  return work;
}

// What the shot carries: 2 values and rates while shooting, all of them
// with the integrals.
int SplitCount(ShotContent content) { return content == ShotContent::kShooting ? 2 : kSplitCount; }

// A split state carries one rate a value, in double; a response state all
// six of its rates, in extended precision.
template <typename State>
using RateOf = std::remove_cv_t<std::remove_reference_t<decltype(State{}.rates[0])>>;

template <typename State>
struct Attempt {
  bool accepted = false;
  int column = 0;                       // where it was accepted or given up
  long double error[kMaxColumns] = {};  // scaled estimate of each column
  State y = {};
};

long double Larger(long double a, long double b) { return a > b ? a : b; }
long double Magnitude(long double a) { return a < 0.0L ? -a : a; }

// The scaled error of the difference of two diagonal entries, on chi and its
// slope: each against its own size at either end of the step or, where that
// is larger, against ChiScale at the start (for the slope, ChiScale over x,
// capped at 1): chi and its slope start from 0 at the edge, where what matters
// is the density. The integrals, when checked, count against their own size
// or, where that is larger, against their size at the nucleus from the last
// shot that carried them: they only grow inwards, so the errors of the steps
// add up to the tolerance times the final integral at most once per step,
// and the first steps, where the integrals are still small, need not make
// them exact to their last digits. The tolerance has the
// rounding of the midpoint sums added, so that a tolerance near it does not
// make the steps shrink without end.
long double ScaledError(const CellEquations& cell, long double t0, ShotContent content,
                        const long double* start, const long double* high, const long double* low,
                        long double tolerance, const long double* integrals) {
  const long double chiScale = ChiScale(cell, t0, start[0]);
  const long double slopeScale = chiScale < t0 * t0 ? chiScale / (t0 * t0) : 1.0L;
  const long double floors[2] = {chiScale, slopeScale};
  const long double allowed = tolerance + kRounding;
  long double worst = 0.0L;
  for (int i = 0; i < 2; ++i) {  // chi and its slope
    const long double scale = Larger(Larger(Magnitude(start[i]), Magnitude(high[i])), floors[i]);
    const long double difference = Magnitude(high[i] - low[i]);
    if (!(difference < HUGE_VALL)) return HUGE_VALL;
    if (scale > 0.0L) worst = Larger(worst, difference / (allowed * scale));
  }
  if (content != ShotContent::kCheckedIntegrals) return worst;
  for (int i = 2; i < kSplitCount; ++i) {  // the integrals
    const long double scale =
        Larger(Larger(Magnitude(start[i]), Magnitude(high[i])), integrals[i - 2]);
    const long double difference = Magnitude(high[i] - low[i]);
    if (!(difference < HUGE_VALL)) return HUGE_VALL;
    if (scale > 0.0L) worst = Larger(worst, difference / (allowed * scale));
  }
  return worst;
}

// Calls value(i) for each of the `count` values and rate(i) for each rate
// of a state: side by side in one loop for a split state (one rate a value,
// as the search's loops always ran), one loop after the other otherwise.
template <typename State, typename Value, typename Rate>
[[gnu::always_inline]] inline void ForEachComponent(int count, Value value, Rate rate) {
  if constexpr (std::is_same_v<State, SplitState>) {
    for (int i = 0; i < count; ++i) {
      value(i);
      rate(i);
    }
  } else {
    for (int i = 0; i < count; ++i) value(i);
    for (int i = 0; i < kResponseRates; ++i) rate(i);
  }
}

template <typename State>
Attempt<State> TryStep(const CellEquations& cell, ShotContent content, long double tolerance,
                       long double t, const State& y, const State& f0, long double h, int target,
                       const long double* integrals) {
  using Rate = RateOf<State>;
  Attempt<State> attempt;
  const int count = SplitCount(content);
  State rows[2][kMaxColumns];
  int current = 0;
  const int last = std::min(target + 1, kMaxColumns - 1);
  for (int j = 0; j <= last; ++j) {
    const int n = StepNumber(j);
    const long double sub = h / static_cast<long double>(n);
    const Rate rateSub = static_cast<Rate>(sub);
    State* row = rows[current];
    const State* previous = rows[1 - current];
    // The midpoint rule z[m+1] = z[m-1] + 2 sub f(z[m]) in two states that
    // trade places, the older overwritten in turn; after n substeps (n is
    // even) z[n] is in the first.
    State* older = &row[0];
    State* newer = &row[1];
    ForEachComponent<State>(
        count,
        [&](int i) {
          older->values[i] = y.values[i];
          newer->values[i] = y.values[i] + sub * f0.values[i];
        },
        [&](int i) {
          older->rates[i] = y.rates[i];
          newer->rates[i] = y.rates[i] + rateSub * f0.rates[i];
        });
    for (int m = 1; m < n; ++m) {
      AddSplitDerivatives(cell, t + static_cast<long double>(m) * sub, *newer, count, 2.0L * sub,
                          older);
      State* swap = older;
      older = newer;
      newer = swap;
    }
    for (int l = 1; l <= j; ++l) {
      const long double ratio = static_cast<long double>(n) / StepNumber(j - l);
      const long double factor = 1.0L / (ratio * ratio - 1.0L);
      const Rate rateFactor = static_cast<Rate>(factor);
      const State& a = row[l - 1];
      const State& b = previous[l - 1];
      State& out = row[l];
      ForEachComponent<State>(
          count, [&](int i) { out.values[i] = a.values[i] + (a.values[i] - b.values[i]) * factor; },
          [&](int i) { out.rates[i] = a.rates[i] + (a.rates[i] - b.rates[i]) * rateFactor; });
    }
    current = 1 - current;
    attempt.column = j;
    if (j == 0) continue;
    const long double error = ScaledError(cell, t, content, y.values, row[j].values,
                                          row[j - 1].values, tolerance, integrals);
    attempt.error[j] = error;
    if (j < target) continue;
    if (error <= 1.0L) {
      attempt.accepted = true;
      attempt.y = row[j];
      return attempt;
    }
    // One more column only when it can mend the error.
    const long double reach = static_cast<long double>(StepNumber(j + 1)) / 2.0L;
    if (error > reach * reach) return attempt;
  }
  return attempt;
}

// The step that column j's estimate says would just meet the tolerance.
long double OptimalStep(long double h, long double error, int column) {
  if (!(error < HUGE_VALL)) return 0.25L * h;
  const double exponent = 1.0 / static_cast<double>(2 * column + 1);
  double factor = 0.94 * std::pow(0.65 / std::fmax(static_cast<double>(error), 1e-30), exponent);
  factor = std::clamp(factor, 0.02, 4.0);
  return h * static_cast<long double>(factor);
}

// Where a shot of either state ended, and the work it took.
template <typename State>
struct Run {
  ShotEnd end = ShotEnd::kOrigin;
  State y = {};
  int steps = 0;
  int evaluations = 0;
};

// The shot from the edge, where the state is `y`, to the nucleus.
template <typename State>
Run<State> Integrate(const CellEquations& cell, ShotContent content, long double tolerance,
                     StepHint* hint, State y) {
  const int count = SplitCount(content);
  Run<State> shot;
  long double t = std::sqrt(cell.x0);
  State f0;
  long double h = hint->h != 0.0L ? hint->h : -0.1L * t;
  int target = hint->columns != 0 ? hint->columns : 5;
  // At T > 0 the density changes from degenerate to classical over a
  // distance of the order of t itself (the Fermi-Dirac integrals have
  // complex singularities that near), where a long step might not see the
  // change: a step is at most `reach` times t, lowered where a step failed,
  // except where the gas is degenerate all the way in.
  long double reach = kLongestReach;
  long double integrals[4];
  for (int i = 0; i < 4; ++i) integrals[i] = Magnitude(hint->integrals[i]);
  SplitDerivatives(cell, t, y, count, &f0);
  shot.evaluations = 1;
  bool first = true;
  bool rejected = false;  // the last attempt was
  while (t > 0.0L) {
    if (shot.steps >= kMaxSteps) {
      shot.end = ShotEnd::kTooManySteps;
      break;
    }
    const bool core = !(cell.tau > 0.0L) ||
                      cell.theta + y.values[0] * cell.inverseTau / (t * t) > kDegenerateCore;
    const long double longest = core ? t : reach * t;
    const bool toOrigin = -h >= t && core;
    const long double step = toOrigin ? -t : std::fmax(h, -longest);
    const Attempt<State> attempt =
        TryStep(cell, content, tolerance, t, y, f0, step, target, integrals);
    shot.evaluations += Work(attempt.column) - 1;
    // The columns that promise the least work per unit of t, and their step.
    const int c = std::max(attempt.column, 1);
    const long double free = OptimalStep(step, attempt.error[c], c);
    const long double here = std::fmax(free, -longest);
    long double best = here;
    int next = c;
    if (c >= 2) {
      const long double lower = std::fmax(OptimalStep(step, attempt.error[c - 1], c - 1), -longest);
      const long double workLower = Work(c - 1) / -lower;
      const long double workHere = Work(c) / -here;
      if (workLower < 0.8L * workHere) {
        best = lower;
        next = c - 1;
      } else if (attempt.accepted && workHere < 0.9L * workLower && free == here &&
                 c + 1 <= kMaxTarget) {
        best = std::fmax(here * Work(c + 1) / Work(c), -longest);
        next = c + 1;
      }
    }
    target = std::clamp(next, kMinTarget, kMaxTarget);
    if (!attempt.accepted) {
      rejected = true;
      if (!core) reach = std::fmin(reach, 0.8L * -step / t);
      h = std::fmax(best, 0.5L * step);  // at most half the rejected step
      if (-h < 1e-16L * std::sqrt(cell.x0)) {
        shot.end = ShotEnd::kStalled;
        break;
      }
      continue;
    }
    if (first) {
      hint->h = step;
      hint->columns = c;
      first = false;
    }
    reach = std::fmin(kLongestReach, 1.1L * reach);
    t = toOrigin ? 0.0L : t + step;
    y = attempt.y;
    ++shot.steps;
    // Right after a rejection the step does not grow.
    h = rejected ? std::fmax(best, step) : best;
    rejected = false;
    if (BlewUp(cell, t, y.values)) {  // chi and its slope lead either state
      shot.end = ShotEnd::kBlewUp;
      break;
    }
    if (t > 0.0L) {
      SplitDerivatives(cell, t, y, count, &f0);
      ++shot.evaluations;
    }
  }
  shot.y = y;
  return shot;
}

}  // namespace

CellShot IntegrateByExtrapolation(const CellEquations& cell, ShotContent content,
                                  long double tolerance, StepHint* hint) {
  const Run<SplitState> run = Integrate(cell, content, tolerance, hint, SplitState{});
  CellShot shot;
  shot.end = run.end;
  shot.steps = run.steps;
  shot.evaluations = run.evaluations;
  for (int i = 0; i < SplitCount(content); ++i) {
    shot.y[SplitComponent(i)] = run.y.values[i];
    shot.y[SplitRateComponent(i)] = static_cast<long double>(run.y.rates[i]);
  }
  if (content != ShotContent::kShooting && shot.end == ShotEnd::kOrigin) {
    for (int i = 0; i < 4; ++i) hint->integrals[i] = run.y.values[2 + i];
  }
  return shot;
}

ResponseShot IntegrateResponseByExtrapolation(const CellEquations& cell, long double tolerance,
                                              StepHint* hint) {
  ResponseState start = {};
  start.rates[kSlopeByEdge] = cell.edgeSlopeRate;
  const Run<ResponseState> run = Integrate(cell, ShotContent::kShooting, tolerance, hint, start);
  ResponseShot shot;
  shot.end = run.end;
  shot.steps = run.steps;
  shot.evaluations = run.evaluations;
  shot.y = run.y;
  return shot;
}

}  // namespace tfion
