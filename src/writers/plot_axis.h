// One axis of a plot: a range rounded out to a "nice" step (1, 2 or 5 times
// a power of ten), the ticks on that step, their labels with just the
// decimals the step needs, and the linear map from values to pixels; or a
// logarithmic axis over whole decades, its ticks on powers of ten.
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace tfion {

struct PlotAxis {
  double low = 0;          // value at the axis start
  double high = 1;         // value at the axis end
  double step = 0.2;       // between ticks
  int decimals = 1;        // in the tick labels
  double pixelLow = 0;     // where `low` lands
  double pixelHigh = 100;  // where `high` lands (may be above pixelLow: y axes)
  std::vector<double> ticks;
  bool logarithmic = false;  // values map by their logarithm (low and high > 0)

  double Map(double value) const {
    if (logarithmic) {
      return pixelLow + std::log10(value / low) / std::log10(high / low) * (pixelHigh - pixelLow);
    }
    return pixelLow + (value - low) / (high - low) * (pixelHigh - pixelLow);
  }
  std::string Label(double tick) const;
};

// The step of about `targetTicks` intervals over `span`, a nice number.
double NiceStep(double span, int targetTicks);

// An axis from 0 (or `low`) up to at least `high`, its end rounded up to
// a whole step, about `targetTicks` intervals. An empty or invalid range
// becomes 0..1.
PlotAxis NiceAxis(double low, double high, int targetTicks, double pixelLow, double pixelHigh);

// A logarithmic axis from the decade at or below `low` to the one at or
// above `high` (both > 0, else 1..10), a tick on every decade or, past
// `targetTicks` of them, on every second, fifth or tenth one. Labels read
// 0.001 to 1000 in full, beyond as 10 with a superscript power.
PlotAxis LogAxis(double low, double high, int targetTicks, double pixelLow, double pixelHigh);

}  // namespace tfion
