// One axis of a plot: a range rounded out to a "nice" step (1, 2 or 5 times
// a power of ten), the ticks on that step, their labels with just the
// decimals the step needs, and the linear map from values to pixels.
#pragma once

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

  double Map(double value) const {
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

}  // namespace tfion
