// The statuses: their names, which messages and bindings show, their
// numbers, which the C interface mirrors, and which of them mean a good
// input without a solution.
#include <tfion/status.h>

#include <gtest/gtest.h>

#include <string>

namespace tfion {
namespace {

TEST(Status, EachStatusHasItsNumberItsNameAndItsKind) {
  const struct {
    Status status;
    int number;
    const char* name;
    bool noSolution;
  } cases[] = {
      {Status::kOk, 0, "ok", false},
      {Status::kBadInput, 1, "bad input", false},
      {Status::kNoConvergence, 2, "no convergence", true},
      {Status::kOutOfMemory, 3, "out of memory", false},
      {Status::kAccuracyNotReached, 4, "accuracy not reached", true},
      {Status::kOutOfRange, 5, "out of range", false},
      {Status::kOverflow, 6, "overflow", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.status), c.number) << c.name;
    EXPECT_EQ(std::string(StatusName(c.status)), c.name);
    EXPECT_EQ(IsNoSolution(c.status), c.noSolution) << c.name;
  }
  EXPECT_EQ(std::string(StatusName(static_cast<Status>(99))), "unknown status");
  EXPECT_FALSE(IsNoSolution(static_cast<Status>(99)));
}

}  // namespace
}  // namespace tfion
