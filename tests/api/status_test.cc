// The names of the statuses, which messages and bindings show.
#include <tfion/status.h>

#include <gtest/gtest.h>

#include <string>

namespace tfion {
namespace {

TEST(StatusName, NamesEveryStatus) {
  EXPECT_EQ(std::string(StatusName(Status::kOk)), "ok");
  EXPECT_EQ(std::string(StatusName(Status::kBadInput)), "bad input");
  EXPECT_EQ(std::string(StatusName(Status::kNoSolution)), "no solution");
  EXPECT_EQ(std::string(StatusName(Status::kOutOfMemory)), "out of memory");
  EXPECT_EQ(std::string(StatusName(static_cast<Status>(99))), "unknown status");
}

}  // namespace
}  // namespace tfion
