// Axis ranges and ticks: steps of 1, 2 or 5 times a power of ten that give
// about the number of intervals asked for, a range rounded out to whole steps,
// labels with just the decimals the step needs, and the map to pixels.
#include "writers/plot_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tfion {
namespace {

// Tests the axis builders from the step size up to the finished axis. NiceStep is checked alone
// first, then NiceAxis and LogAxis, whose results carry the range, the ticks, the labels and the
// pixel map. A row's second argument to NiceStep is a target and not a limit: 7 over 6 intervals
// gives step 1 and so seven intervals, and 12.5 / 6, about 2.08, goes down to 2 while 0.9 / 6 =
// 0.15 goes up to 0.2. A zero span gives step 1.
TEST(PlotAxisTest, StepsAreOneTwoOrFiveTimesAPowerOfTen) {
  const std::vector<std::pair<double, double>> rows = {
      {1, 0.2},   {6, 1},    {7, 1},          {12.5, 2},      {30, 5}, {31, 5},
      {0.9, 0.2}, {100, 20}, {0.003, 0.0005}, {1e-12, 2e-13}, {0, 1},
  };
  for (const auto& [span, step] : rows) {
    EXPECT_DOUBLE_EQ(NiceStep(span, 6), step) << span;
  }
  EXPECT_DOUBLE_EQ(NiceStep(1, 5), 0.2);
}

struct AxisRow {
  double high;
  // Upper end after rounding out: 12.49175 with step 2 needs seven steps, hence 14.
  double end;
  std::vector<std::string> labels;
};

TEST(PlotAxisTest, RoundsTheEndUpToAWholeStepAndLabelsEachTick) {
  const std::vector<AxisRow> rows = {
      {1, 1, {"0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
      {12.49175, 14, {"0", "2", "4", "6", "8", "10", "12", "14"}},
      {0.37, 0.4, {"0", "0.1", "0.2", "0.3", "0.4"}},
      {30, 30, {"0", "5", "10", "15", "20", "25", "30"}},
      {0.0031, 0.0035, {"0", "0.0005", "0.0010", "0.0015", "0.0020", "0.0025", "0.0030", "0.0035"}},
      {250, 250, {"0", "50", "100", "150", "200", "250"}},
  };
  for (const AxisRow& row : rows) {
    const PlotAxis axis = NiceAxis(0, row.high, row.high == 1 ? 5 : 6, 0, 100);
    EXPECT_DOUBLE_EQ(axis.high, row.end) << row.high;
    std::vector<std::string> labels;
    // Labels share the decimals of the step, so 1 reads "1.0" when the step is 0.2, but zero is a
    // plain "0".
    for (const double tick : axis.ticks) labels.push_back(axis.Label(tick));
    EXPECT_EQ(labels, row.labels) << row.high;
  }
}

TEST(PlotAxisTest, MapsValuesLinearlyOntoThePixelRange) {
  const PlotAxis x = NiceAxis(0, 10, 5, 100, 300);
  EXPECT_DOUBLE_EQ(x.Map(0), 100);
  EXPECT_DOUBLE_EQ(x.Map(10), 300);
  EXPECT_DOUBLE_EQ(x.Map(2.5), 150);
  // The pixel range may run backwards, since SVG's y grows downwards: 0.5 lands at 370 - 0.5 * 300
  // = 220.
  const PlotAxis y = NiceAxis(0, 1, 5, 370, 70);  // upwards on the screen
  EXPECT_DOUBLE_EQ(y.Map(0), 370);
  EXPECT_DOUBLE_EQ(y.Map(1), 70);
  EXPECT_DOUBLE_EQ(y.Map(0.5), 220);
}

TEST(PlotAxisTest, AnEmptyOrBrokenRangeBecomesZeroToOne) {
  for (const auto& [low, high] :
       std::vector<std::pair<double, double>>{{0, 0},
                                              {1, 0},
                                              {0, std::numeric_limits<double>::quiet_NaN()},
                                              {0, std::numeric_limits<double>::infinity()}}) {
    const PlotAxis axis = NiceAxis(low, high, 5, 0, 10);
    // Both ends are replaced, not just the bad one: the reversed range 1..0 starts at 0 as well.
    EXPECT_EQ(axis.low, 0);
    EXPECT_EQ(axis.high, 1);
  }
}

struct LogRow {
  double low, high;
  std::vector<std::string> labels;
};

TEST(PlotAxisTest, ALogarithmicAxisSpansWholeDecadesWithATickOnEachOrEveryFew) {
  const std::vector<LogRow> rows = {
      {0.07, 13, {"0.01", "0.1", "1", "10", "100"}},
      {0.01, 1e5, {"0.01", "0.1", "1", "10", "100", "1000", "10⁴", "10⁵"}},
      {2, 3, {"1", "10"}},
      {1e-4, 1e12, {"10⁻⁴", "0.01", "1", "100", "10⁴", "10⁶", "10⁸", "10¹⁰", "10¹²"}},
      {3e-30, 1e7, {"10⁻³⁰", "10⁻²⁵", "10⁻²⁰", "10⁻¹⁵", "10⁻¹⁰", "10⁻⁵", "1", "10⁵", "10¹⁰"}},
      {0, 5, {"1", "10"}},  // broken: 1..10
  };
  for (const LogRow& row : rows) {
    // Eight is the most intervals allowed. 1e-4..1e12 covers 16 decades, so ticks come every
    // second one; 3e-30..1e7 covers 37 and takes every fifth, which pushes the top out to 1e10 to
    // end on a whole step.
    const PlotAxis axis = LogAxis(row.low, row.high, 8, 0, 100);
    std::vector<std::string> labels;
    for (const double tick : axis.ticks) labels.push_back(axis.Label(tick));
    EXPECT_EQ(labels, row.labels) << row.low;
    // A low end of zero has no logarithm, so that row is held to the fallback range starting at 1.
    EXPECT_LE(axis.low, row.low > 0 ? row.low : 1);
  }
}

TEST(PlotAxisTest, ALogarithmicAxisMapsEqualRatiosToEqualSteps) {
  const PlotAxis y = LogAxis(0.05, 13, 8, 470, 60);  // 0.01 .. 100, upwards
  EXPECT_DOUBLE_EQ(y.Map(0.01), 470);
  EXPECT_DOUBLE_EQ(y.Map(100), 60);
  // Four decades share 410 pixels, 102.5 for one, so 1 lies two decades up at 470 - 205 = 265.
  EXPECT_NEAR(y.Map(1), 265, 1e-9);
  EXPECT_NEAR(y.Map(std::sqrt(10.0)), 265 - 102.5 / 2, 1e-9);
  EXPECT_FALSE(std::isfinite(y.Map(0)));  // off the axis: the panel leaves it out
}

}  // namespace
}  // namespace tfion
