// Nice axis ranges. The tick values are formed as k * step from integers,
// not by adding the step again and again, so 0.1 + 0.1 + 0.1 never shows as
// 0.30000000000000004.
#include "writers/plot_axis.h"

#include <charconv>
#include <cmath>

namespace tfion {

double NiceStep(double span, int targetTicks) {
  if (!(span > 0) || !std::isfinite(span) || targetTicks < 1) return 1;
  // The step among 1, 2 and 5 times a power of ten whose count of intervals
  // is nearest the target; on a tie the larger step, for fewer labels.
  const double power = std::pow(10.0, std::floor(std::log10(span / targetTicks)));
  double best = 0;
  double bestMiss = 0;
  for (const double scale : {power / 10, power, power * 10}) {
    for (const double multiple : {1.0, 2.0, 5.0}) {
      const double step = multiple * scale;
      const double miss = std::fabs(std::ceil(span / step - 1e-9) - targetTicks);
      if (best == 0 || miss <= bestMiss) {
        best = step;
        bestMiss = miss;
      }
    }
  }
  return best;
}

PlotAxis NiceAxis(double low, double high, int targetTicks, double pixelLow, double pixelHigh) {
  if (!std::isfinite(low) || !std::isfinite(high) || !(high > low)) {
    low = 0;
    high = 1;
  }
  PlotAxis axis;
  axis.step = NiceStep(high - low, targetTicks);
  const double first = std::floor(low / axis.step + 1e-9);
  const double last = std::ceil(high / axis.step - 1e-9);
  axis.low = first * axis.step;
  axis.high = last * axis.step;
  axis.decimals = axis.step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(axis.step) - 1e-9));
  axis.pixelLow = pixelLow;
  axis.pixelHigh = pixelHigh;
  for (double k = first; k <= last + 0.5; k += 1) axis.ticks.push_back(k * axis.step);
  return axis;
}

std::string PlotAxis::Label(double tick) const {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, tick, std::chars_format::fixed, decimals);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  // A tick at zero that rounding left as "-0.0" reads as zero.
  if (text.find_first_not_of("-0.") == std::string_view::npos) return "0";
  return std::string(text);
}

}  // namespace tfion
