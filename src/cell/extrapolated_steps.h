// A general integrator for smooth systems of ordinary differential equations
// in extended precision: Gragg's modified midpoint rule extrapolated in the
// square of its substep (Bulirsch and Stoer), with the step length chosen
// from the error estimate of each step. Used where the cell's own shot does
// not fit, for the linear equations integrated on a solved cell.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tfion {

struct ExtrapolatedRun {
  bool finished = false;  // reached the end within the step budget
  int steps = 0;
  int evaluations = 0;  // of the right side
};

// Never stops early.
struct RunToTheEnd {
  template <typename... Any>
  bool operator()(const Any&...) const {
    return false;
  }
};

// Integrates the N components of y from t0 to t1 (either direction) with
// rhs(t, y, dy), never evaluated at t1 itself, or until stop(t, y) holds
// after a step (then *end is that t, else t1). Each step's estimated error in
// component i stays below tolerance times the largest of |y_i| at either end
// of the step and the largest |y_i| met so far (so components that start at 0
// and only grow are held relative to their own size). Thread-safe.
template <std::size_t N, typename Rhs, typename Stop = RunToTheEnd>
ExtrapolatedRun IntegrateExtrapolated(const Rhs& rhs, long double t0, long double t1,
                                      long double* y, long double tolerance,
                                      const Stop& stop = Stop(), long double* end = nullptr,
                                      int maxSteps = 20000) {
  constexpr int kColumns = 9;  // substep counts 2, 4, ..., 18
  ExtrapolatedRun run;
  long double largest[N];
  for (std::size_t i = 0; i < N; ++i) largest[i] = std::fabs(y[i]);
  long double t = t0;
  long double h = (t1 - t0) / 16.0L;
  long double start[N], z0[N], z1[N], dz[N], table[kColumns][N];
  while (run.steps < maxSteps) {
    if (std::fabs(t1 - t) <= 1e-18L * std::fabs(t1 - t0)) {
      run.finished = true;
      if (end != nullptr) *end = t1;
      return run;
    }
    if ((t + h - t1) * (t1 - t0) > 0.0L) h = t1 - t;  // the last step ends on t1
    rhs(t, y, start);
    ++run.evaluations;
    bool accepted = false;
    long double error = 0.0L;
    int column = 0;
    for (; column < kColumns; ++column) {
      const int n = 2 * (column + 1);
      const long double sub = h / static_cast<long double>(n);
      for (std::size_t i = 0; i < N; ++i) {
        z0[i] = y[i];
        z1[i] = y[i] + sub * start[i];
      }
      for (int m = 1; m < n; ++m) {
        rhs(t + static_cast<long double>(m) * sub, z1, dz);
        ++run.evaluations;
        for (std::size_t i = 0; i < N; ++i) {
          const long double next = z0[i] + 2.0L * sub * dz[i];
          z0[i] = z1[i];
          z1[i] = next;
        }
      }
      // Neville's scheme in (h / n)^2 along the new row.
      for (std::size_t i = 0; i < N; ++i) table[column][i] = z1[i];
      for (int k = column - 1; k >= 0; --k) {
        const long double ratio =
            static_cast<long double>(column + 1) / static_cast<long double>(k + 1);
        const long double factor = 1.0L / (ratio * ratio - 1.0L);
        for (std::size_t i = 0; i < N; ++i) {
          table[k][i] = table[k + 1][i] + (table[k + 1][i] - table[k][i]) * factor;
        }
      }
      if (column < 2) continue;
      // table[0] is the newest diagonal entry; table[1] the one before it.
      error = 0.0L;
      for (std::size_t i = 0; i < N; ++i) {
        const long double scale = std::max({std::fabs(y[i]), std::fabs(table[0][i]), largest[i]});
        const long double difference = std::fabs(table[0][i] - table[1][i]);
        if (!std::isfinite(difference)) {
          error = HUGE_VALL;
        } else if (scale > 0.0L) {
          error = std::max(error, difference / (tolerance * scale));
        }
      }
      if (error <= 1.0L) {
        accepted = true;
        break;
      }
    }
    const int used = std::min(column, kColumns - 1);
    const long double exponent = 1.0L / static_cast<long double>(2 * used + 1);
    long double factor = error > 0.0L ? 0.9L * std::pow(0.5L / error, exponent) : 4.0L;
    if (!std::isfinite(factor)) factor = 0.25L;
    factor = std::clamp(factor, 0.2L, 4.0L);
    if (accepted) {
      t += h;
      for (std::size_t i = 0; i < N; ++i) {
        y[i] = table[0][i];
        largest[i] = std::max(largest[i], std::fabs(y[i]));
      }
      ++run.steps;
      if (stop(t, y)) {
        run.finished = true;
        if (end != nullptr) *end = t;
        return run;
      }
      // Converging at the early columns means the step can grow.
      if (column <= 4) factor = std::max(factor, 1.5L);
    }
    h *= factor;
  }
  return run;
}

}  // namespace tfion
