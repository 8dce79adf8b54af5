// The grid's allocation: a grid size is a subscript (nearest whole number,
// ties to even), the arrays get subscripts 0..NP, and a last subscript
// outside 0..16383 or beyond the 16-bit range fails before any memory is
// taken.
#include "state/grid_allocation.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/failure_code.h"
#include "support/failure_of.h"

namespace tfion {
namespace {

TEST(AllocateGrid, GivesSubscriptsZeroToTheRoundedSizeUpTo16383) {
  const struct {
    float np;
    std::optional<int> code;  // nothing: allocated
    std::size_t elements;
  } cases[] = {
      {500, std::nullopt, 501},
      {0, std::nullopt, 1},
      {-0.5f, std::nullopt, 1},  // ties to even: -0
      {2.5f, std::nullopt, 3},
      {16382.5f, std::nullopt, 16383},
      {16383, std::nullopt, 16384},
      {16383.5f, kSubscriptOutOfRange, 0},
      {-0.6f, kSubscriptOutOfRange, 0},
      {32767, kSubscriptOutOfRange, 0},
      {-32768.5f, kSubscriptOutOfRange, 0},  // -32768: a subscript, but negative
      {32767.5f, kOverflow, 0},
      {-32769, kOverflow, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.np);
    RunState run;
    run.NP = c.np;
    EXPECT_EQ(testing::FailureOf([&] { AllocateGrid(run); }), c.code);
    EXPECT_EQ(run.x.Elements().size(), c.elements);
    EXPECT_EQ(run.FI.Elements().size(), c.elements);
  }
}

}  // namespace
}  // namespace tfion
