// The real clock reads the host's local time, hundredths included.
#include "platform/system_clock.h"

#include <gtest/gtest.h>
#include <time.h>

namespace tfion {
namespace {

TEST(SystemClock, ReadsTheLocalDateAndTimeOfDay) {
  const time_t before = time(nullptr);
  const LocalTime now = SystemClock().Now();
  tm local{};
  localtime_r(&before, &local);
  EXPECT_EQ(now.year, local.tm_year + 1900);
  EXPECT_EQ(now.month, local.tm_mon + 1);
  EXPECT_GE(now.hundredths, 0);
  EXPECT_LE(now.hundredths, 99);
  const int secondsBefore = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  const int secondsNow = now.hour * 3600 + now.minute * 60 + now.second;
  // Either the same second or the next few (or just past midnight).
  EXPECT_TRUE((secondsNow - secondsBefore >= 0 && secondsNow - secondsBefore <= 2) ||
              secondsNow < 2);
}

}  // namespace
}  // namespace tfion
