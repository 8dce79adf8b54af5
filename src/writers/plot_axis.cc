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

PlotAxis LogAxis(double low, double high, int targetTicks, double pixelLow, double pixelHigh) {
  if (!(low > 0) || !(high > low) || !std::isfinite(high)) {
    low = 1;
    high = 10;
  }
  // The decades as whole numbers, with a step of 1, 2, 5 or 10 of them.
  double first = std::floor(std::log10(low) + 1e-9);
  double last = std::ceil(std::log10(high) - 1e-9);
  if (last <= first) last = first + 1;
  double step = 1;
  for (const double wider : {2.0, 5.0, 10.0}) {
    if ((last - first) / step <= targetTicks) break;
    step = wider;
  }
  first = std::floor(first / step) * step;
  last = std::ceil(last / step) * step;
  PlotAxis axis;
  axis.logarithmic = true;
  axis.step = step;
  axis.decimals = 0;
  axis.low = std::pow(10.0, first);
  axis.high = std::pow(10.0, last);
  axis.pixelLow = pixelLow;
  axis.pixelHigh = pixelHigh;
  for (double k = first; k <= last + 0.5; k += step) axis.ticks.push_back(std::pow(10.0, k));
  return axis;
}

namespace {

// 10 with the power as superscript digits ("10⁵", "10⁻⁴"), in UTF-8.
std::string PowerOfTen(int power) {
  static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string text = "10";
  if (power < 0) text += "⁻";
  const std::string digits = std::to_string(power < 0 ? -power : power);
  for (const char digit : digits) text += kDigits[digit - '0'];
  return text;
}

}  // namespace

std::string PlotAxis::Label(double tick) const {
  if (logarithmic) {
    const int power = static_cast<int>(std::lround(std::log10(tick)));
    if (power < -3 || power > 3) return PowerOfTen(power);
    char text[16];
    const auto written = std::to_chars(text, text + sizeof text, std::pow(10.0, power),
                                       std::chars_format::fixed, power < 0 ? -power : 0);
    return std::string(text, static_cast<std::size_t>(written.ptr - text));
  }
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, tick, std::chars_format::fixed, decimals);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  // A tick at zero that rounding left as "-0.0" reads as zero.
  if (text.find_first_not_of("-0.") == std::string_view::npos) return "0";
  return std::string(text);
}

}  // namespace tfion
