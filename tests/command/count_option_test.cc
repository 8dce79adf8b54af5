// Whole-number option values: what is taken, and the one refusal for
// everything else.
#include "command/count_option.h"

#include <gtest/gtest.h>

namespace tfion {
namespace {

// Checks ParseCount, which returns an empty string and sets the value on success, or a message on
// refusal; leading zeros are taken as decimal, so "0016" is 16.
TEST(CountOptionTest, TakesDecimalDigitsWithinTheLimits) {
  for (const auto& [text, expected] : std::vector<std::pair<const char*, std::uint64_t>>{
           {"1", 1}, {"4", 4}, {"0016", 16}, {"1024", 1024}}) {
    std::uint64_t value = 0;
    EXPECT_EQ(ParseCount("--jobs", text, 1, 1024, value), "") << text;
    EXPECT_EQ(value, expected) << text;
  }
}

TEST(CountOptionTest, RefusesEverythingElseNamingTheOption) {
  for (const char* text : {"", "0", "1025", "-1", "+4", " 4", "4 ", "4.0", "1e3", "four", "0x10",
                           "99999999999999999999", "18446744073709551617"}) {
    // The starting 7 must survive a refusal. 18446744073709551617 is 2^64 + 1, which would wrap to
    // an allowed 1 without an overflow check.
    std::uint64_t value = 7;
    EXPECT_EQ(ParseCount("--jobs", text, 1, 1024, value),
              std::string("--jobs wants a whole number from 1 to 1024, not '") + text + "'")
        << text;
    EXPECT_EQ(value, 7u) << text;
  }
}

}  // namespace
}  // namespace tfion
