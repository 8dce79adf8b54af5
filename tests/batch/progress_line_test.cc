// The progress line on a fake clock: nothing in the first half second, at
// most ten redraws a second, the rate and the time left, and an erase that
// leaves the terminal line empty.
#include "batch/progress_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tfion {
namespace {

TEST(ProgressLineTest, FormatsCountRateAndTimeLeft) {
  EXPECT_EQ(FormatProgress(0, 7260, 0.0), "  0/7260 ions");
  EXPECT_EQ(FormatProgress(1000, 7260, 0.5), "  1000/7260 ions  2000 ions/s  3.1 s left");
  EXPECT_EQ(FormatProgress(3, 10, 1.0), "  3/10 ions  3.0 ions/s  2.3 s left");
  EXPECT_EQ(FormatProgress(10, 10, 2.0), "  10/10 ions  5.0 ions/s  0.0 s left");
  // The rows of a long table.
  EXPECT_EQ(FormatProgress(500000, 10000000, 1.5, "rows"),
            "  500000/10000000 rows  333333 rows/s  28 s left");
}

TEST(ProgressLineTest, FormatsDurations) {
  const std::vector<std::pair<double, std::string>> rows = {
      {0, "0.0 s"},         {0.44, "0.4 s"},      {9.94, "9.9 s"},     {10, "10 s"},
      {59.9, "59 s"},       {60, "1 min 00 s"},   {185, "3 min 05 s"}, {3599, "59 min 59 s"},
      {3600, "1 h 00 min"}, {7620, "2 h 07 min"}, {-1, "?"},
  };
  for (const auto& [seconds, expected] : rows) EXPECT_EQ(FormatDuration(seconds), expected);
}

struct Recorder {
  std::vector<std::string> writes;
  double now = 100;
  ProgressLine Make(std::size_t total) {
    return ProgressLine(
        total, [this](std::string_view text) { writes.emplace_back(text); },
        [this] { return now; });
  }
};

TEST(ProgressLineTest, DrawsNothingInTheFirstHalfSecond) {
  Recorder recorder;
  ProgressLine line = recorder.Make(100);
  for (int k = 0; k < 49; ++k) {
    recorder.now += 0.01;
    line.Update(static_cast<std::size_t>(k));
  }
  line.Clear();
  EXPECT_TRUE(recorder.writes.empty());
}

TEST(ProgressLineTest, RedrawsInPlaceAtMostTenTimesASecondAndErasesAtTheEnd) {
  Recorder recorder;
  ProgressLine line = recorder.Make(128);
  for (std::size_t done = 1; done <= 128; ++done) {
    recorder.now += 1.0 / 64;  // 64 ions a second for two seconds
    line.Update(done);
  }
  line.Clear();
  // Drawn at 0.5 s (32 done), then every 7th update (7/64 s >= 0.1 s):
  // 32, 39, ..., 123 is 14 draws, and the erase.
  ASSERT_EQ(recorder.writes.size(), 15u);
  EXPECT_EQ(recorder.writes[0], "\r  32/128 ions  64 ions/s  1.5 s left\x1b[K");
  EXPECT_EQ(recorder.writes[1], "\r  39/128 ions  64 ions/s  1.4 s left\x1b[K");
  EXPECT_EQ(recorder.writes[13], "\r  123/128 ions  64 ions/s  0.1 s left\x1b[K");
  EXPECT_EQ(recorder.writes[14], "\r\x1b[K");
  line.Clear();  // nothing shown: nothing to erase
  EXPECT_EQ(recorder.writes.size(), 15u);
}

}  // namespace
}  // namespace tfion
