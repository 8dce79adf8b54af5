// The number model: stores, the checked operations, the power operator,
// floor, subscripts and counted loops.
#include "core/number_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/failure_code.h"
#include "support/failure_of.h"

namespace tfion {
namespace {

using testing::FailureOf;

// Singles, extended values and whole-number constants are operands; a double
// is refused when the program is compiled, so 0.1 cannot stand for 0.1f.
static_assert(std::is_convertible_v<float, Operand>);
static_assert(std::is_convertible_v<Ext, Operand>);
static_assert(std::is_convertible_v<int, Operand>);
static_assert(!std::is_convertible_v<double, Operand>);
static_assert(!std::is_invocable_v<decltype(Add), double, Ext>);

TEST(Operand, WidensASingleExactly) {
  // The single nearest 0.1 is 13421773 * 2^-27 (0.1 * 2^27 = 13421772.8).
  EXPECT_EQ(Mul(0.1f, 0x1p27L), 13421773.0L);
  EXPECT_EQ(Sub(0.1f, 13421773 * 0x1p-27L), 0.0L);
}

TEST(StoreReal32, RoundsToNearestSingleAndFailsBeyondTheRange) {
  EXPECT_EQ(StoreReal32(0.1L), 0.1f);
  EXPECT_EQ(FailureOf([] { StoreReal32(1e39L); }), kOverflow);
  EXPECT_EQ(FailureOf([] { StoreReal32(-1e39L); }), kOverflow);
  // Just below the overflow threshold rounds down to the largest single.
  const Ext largest = static_cast<Ext>(std::numeric_limits<float>::max());
  EXPECT_EQ(StoreReal32(largest * (1 + 0x1p-25L)), std::numeric_limits<float>::max());
  EXPECT_EQ(FailureOf([&] { StoreReal32(largest * (1 + 0x1p-24L)); }), kOverflow);
  // Underflow is silent: a denormal or 0.
  EXPECT_EQ(StoreReal32(1e-46L), 0.0f);
  EXPECT_EQ(StoreReal32(1e-40L), static_cast<float>(1e-40L));
  EXPECT_GT(StoreReal32(1e-40L), 0.0f);
}

TEST(Division, ByZeroFailsWithDivisionByZeroAndZeroOverZeroWithOverflow) {
  EXPECT_EQ(FailureOf([] { Div(1, 0); }), kDivisionByZero);
  EXPECT_EQ(FailureOf([] { Div(-3, 0); }), kDivisionByZero);
  EXPECT_EQ(FailureOf([] { Div(0, 0); }), kOverflow);
  EXPECT_EQ(Div(1, 4), 0.25L);
}

TEST(Arithmetic, ResultBeyondTheExtendedRangeFailsWithOverflow) {
  const Ext huge = std::numeric_limits<Ext>::max();
  EXPECT_EQ(FailureOf([&] { Mul(huge, 2); }), kOverflow);
  EXPECT_EQ(FailureOf([&] { Add(huge, huge); }), kOverflow);
  EXPECT_EQ(FailureOf([&] { Sub(-huge, huge); }), kOverflow);
  // An intermediate may lie far outside the single range.
  EXPECT_GT(Mul(1e30L, 1e30L), 1e59L);
}

struct PowerCase {
  Ext base;
  Ext exponent;
  std::optional<Ext> result;  // nothing: fails with Illegal function call
};

TEST(Power, HandlesZeroAndNegativeBasesAndRefusesThePowersWithNoRealValue) {
  const std::vector<PowerCase> cases = {
      {0, 0.5L, 0},   {0, 1.5L, 0},   {0, 3, 0},       {0, 0, 1},         {0, -1, {}},
      {5, 0, 1},      {-5, 0, 1},     {-2, 2, 4},      {-2, 3, -8},       {-8, Ext(kOneThird), {}},
      {-1, 0.5L, {}}, {-2, 0.5L, {}}, {-2, -2, 0.25L}, {-2, -3, -0.125L}, {4, 0.5L, 2},
      {2, 3, 8},      {1, 12345, 1},
  };
  for (const PowerCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.base << " ^ " << c.exponent);
    if (c.result) {
      EXPECT_EQ(Power(c.base, c.exponent), *c.result);
    } else {
      EXPECT_EQ(FailureOf([&] { Power(c.base, c.exponent); }), kIllegalFunctionCall);
    }
  }
}

TEST(Power, CubeRootOfEightIsNotQuiteTwo) {
  // The exponent is the single nearest 1/3, slightly above a third.
  const Ext root = Power(8, kOneThird);
  const Ext expected = std::exp2(3 * static_cast<Ext>(kOneThird));
  EXPECT_NEAR(static_cast<double>(root - expected), 0.0, 1e-18);
  EXPECT_GT(root, 2.00000004L);
  EXPECT_LT(root, 2.00000005L);
  EXPECT_EQ(StoreReal32(Div(kLengthConstant, root)), 0.44266998767852783f);
}

TEST(Power, PositiveBasesMeetTheExactPowersClosely) {
  EXPECT_NEAR(static_cast<double>(Power(9, 1.5L)), 27.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(Power(10, 3)), 1000.0, 1e-13);
}

TEST(Power, StoredResultsAgreeWithExtendedPrecisionPowersAllButRarely) {
  // For the exponents the program uses, the single stored from the power
  // matches the single nearest the exact power except in rare last-bit cases.
  std::uint32_t seed = 12345;
  int differing = 0;
  int total = 0;
  for (const Ext exponent : {static_cast<Ext>(kOneThird), 0.5L, 1.5L, 2.0L, 3.0L}) {
    for (int n = 0; n < 20000; ++n) {
      seed = seed * 1664525u + 1013904223u;
      const Ext base =
          std::ldexp(1 + static_cast<Ext>(seed >> 8) / 0x1p24L, static_cast<int>(seed % 40) - 20);
      const float stored = StoreReal32(Power(base, exponent));
      if (stored != static_cast<float>(powl(base, exponent))) ++differing;
      ++total;
    }
  }
  EXPECT_LE(differing, total / 10000);
}

TEST(Power, OverflowsOrVanishesBeyondTheExponentRange) {
  EXPECT_EQ(FailureOf([] { Power(2, 40000); }), kOverflow);
  EXPECT_EQ(Power(2, -40000), 0);
  EXPECT_EQ(FailureOf([] { Power(-2, 40001); }), kOverflow);
  // Within range, far beyond the single range: no failure until stored.
  EXPECT_EQ(Power(2, 200), 0x1p200L);
}

TEST(Power, WholeExponentsGoThroughTheLogarithm) {
  // h^2 agrees with h*h to within the last bits of the extended value.
  const Ext h = static_cast<Ext>(0.025f);
  const Ext square = Power(h, 2);
  EXPECT_NEAR(static_cast<double>((square - h * h) / (h * h)), 0.0, 1e-18);
}

TEST(FloorReal, RoundsTowardsMinusInfinity) {
  EXPECT_EQ(FloorReal(2.9L), 2);
  EXPECT_EQ(FloorReal(-0.5L), -1);
  EXPECT_EQ(FloorReal(3), 3);
  EXPECT_EQ(FloorReal(-3), -3);
}

TEST(ToSubscript, RoundsToNearestEvenWithinSixteenBits) {
  const std::vector<std::pair<Ext, int>> cases = {
      {0.5L, 0}, {1.5L, 2}, {2.5L, 2},         {3.5L, 4},           {-0.5L, 0},
      {2.4L, 2}, {2.6L, 3}, {32767.4L, 32767}, {-32768.4L, -32768}, {-1.5L, -2},
  };
  for (const auto& [value, subscript] : cases) {
    EXPECT_EQ(ToSubscript(value), subscript) << value;
  }
  EXPECT_EQ(FailureOf([] { ToSubscript(32767.5L); }), kOverflow);
  EXPECT_EQ(FailureOf([] { ToSubscript(-32768.6L); }), kOverflow);
  EXPECT_EQ(FailureOf([] { ToSubscript(40000); }), kOverflow);
}

std::vector<float> Visits(Operand start, Operand bound, float step) {
  std::vector<float> visited;
  float counter = 0;
  for (CountedLoop loop = BeginLoop(counter, start, bound, step); LoopContinues(loop, counter);
       LoopStep(loop, counter)) {
    visited.push_back(counter);
  }
  return visited;
}

TEST(CountedLoop, TestsBeforeEveryPassAndKeepsFractions) {
  EXPECT_EQ(Visits(0, 3, 1), (std::vector<float>{0, 1, 2, 3}));
  EXPECT_EQ(Visits(0, 2.6L, 1), (std::vector<float>{0, 1, 2}));
  // NP = 2: from NP - 1 down to 2 runs zero times.
  EXPECT_TRUE(Visits(1, 2, -1).empty());
  const std::vector<float> down = Visits(9.4f, 2, -1);
  ASSERT_EQ(down.size(), 8u);
  EXPECT_EQ(down.front(), 9.4f);
  EXPECT_EQ(down.back(),
            StoreReal32(static_cast<Ext>(StoreReal32(static_cast<Ext>(9.4f) - 1)) - 6));
  EXPECT_EQ(Visits(5, 50, 5).size(), 10u);
}

TEST(CountedLoop, TakesTheBoundOnceAtEntry) {
  float bound = 3;
  float counter = 0;
  int passes = 0;
  for (CountedLoop loop = BeginLoop(counter, 0, bound); LoopContinues(loop, counter);
       LoopStep(loop, counter)) {
    bound = 100;
    ++passes;
  }
  EXPECT_EQ(passes, 4);
}

}  // namespace
}  // namespace tfion
