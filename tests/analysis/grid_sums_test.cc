// The fast grid sums against the checked loops of the electron count and the
// mean radius, on the grids that random passes leave (finished ones, and
// ones a failure cut short, with negative values in them): the sums, the
// index of m electrons, the counter, the output and any failure, bit for bit.
#include "analysis/grid_sums.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "analysis/electron_count.h"
#include "analysis/mean_radius.h"
#include "core/failure_code.h"
#include "solver/integrate_inward.h"
#include "state/grid_allocation.h"
#include "support/fake_session.h"
#include "support/random_passes.h"

namespace tfion {
namespace {

using testing::PassCase;

struct Outcome {
  std::uint32_t chargeSum = 0;
  std::uint32_t mIndex = 0;
  std::uint32_t rMean = 0;
  std::uint32_t i = 0;
  std::optional<int> code;
  int site = 0;
  int label = 0;
  std::string output;

  bool operator==(const Outcome&) const = default;
};

template <typename Step>
Outcome RunStep(RunState run, const std::string& answers, Step step) {
  testing::FakeSession fake;
  fake.Type(answers);
  Outcome outcome;
  try {
    step(run, fake.session);
  } catch (const RunFailure& failure) {
    outcome.code = failure.code;
    outcome.site = failure.site;
  }
  outcome.chargeSum = std::bit_cast<std::uint32_t>(run.chargeSum);
  outcome.mIndex = std::bit_cast<std::uint32_t>(run.mIndex);
  outcome.rMean = std::bit_cast<std::uint32_t>(run.rMean);
  outcome.i = std::bit_cast<std::uint32_t>(run.i);
  outcome.label = fake.session.label;
  outcome.output = fake.out.text;
  return outcome;
}

// The two steps, on either path.
auto Count(FastPath path) {
  return [path](RunState& run, Session& session) { CheckElectronCount(run, session, path); };
}
auto Mean(FastPath path) {
  return [path](RunState& run, Session& session) { PrintMeanRadius(run, session, path); };
}

std::string Describe(const PassCase& pass, const std::string& m) {
  return "Z=" + std::to_string(pass.Z) + " N=" + std::to_string(pass.N) +
         " NP=" + std::to_string(pass.NP) + " x0=" + std::to_string(pass.x0) + " m=" + m;
}

TEST(GridSums, RandomGridsMatchTheCheckedLoopsBitForBit) {
  std::mt19937_64 rng(19800101);
  const int count = testing::RandomPassCount(1500);
  int countFailures = 0;
  int meanFailures = 0;
  for (int n = 0; n < count; ++n) {
    const PassCase pass = testing::RandomPass(rng);
    const RunState grid = testing::GridAfterPass(pass);
    const double m =
        std::uniform_real_distribution<double>(0, 1.2)(rng) * static_cast<double>(pass.N);
    const std::string answer = std::to_string(m) + "\r\n";

    const Outcome checkedCount = RunStep(grid, answer, Count(FastPath::kCheckedOnly));
    ASSERT_EQ(RunStep(grid, answer, Count(FastPath::kUse)), checkedCount) << Describe(pass, answer);
    if (checkedCount.code) ++countFailures;

    const Outcome checkedMean = RunStep(grid, "", Mean(FastPath::kCheckedOnly));
    ASSERT_EQ(RunStep(grid, "", Mean(FastPath::kUse)), checkedMean) << Describe(pass, answer);
    if (checkedMean.code) ++meanFailures;
  }
  if (count >= 1000) {
    EXPECT_GT(countFailures, count / 100);
    EXPECT_GT(meanFailures, count / 100);
  }
}

TEST(GridSums, ANegativeValueFailsWhereTheCheckedLoopFails) {
  // A negative FI deep in the grid: the square root of a negative density
  // in the count, the 1.5th power of a negative product in the mean radius;
  // both are Illegal function call, at the step's own label.
  RunState grid = testing::GridAfterPass(PassCase{10, 9, 4000, 19.2f});
  grid.FI.Elements()[3000] = -0.25f;
  const Outcome checkedCount = RunStep(grid, "4.5\r\n", Count(FastPath::kCheckedOnly));
  ASSERT_EQ(checkedCount.code, kIllegalFunctionCall);
  EXPECT_EQ(checkedCount.label, 290);
  EXPECT_EQ(checkedCount.i, std::bit_cast<std::uint32_t>(3000.0f));
  EXPECT_EQ(RunStep(grid, "4.5\r\n", Count(FastPath::kUse)), checkedCount);

  const Outcome checkedMean = RunStep(grid, "", Mean(FastPath::kCheckedOnly));
  ASSERT_EQ(checkedMean.code, kIllegalFunctionCall);
  EXPECT_EQ(checkedMean.label, 300);
  EXPECT_EQ(RunStep(grid, "", Mean(FastPath::kUse)), checkedMean);
}

}  // namespace
}  // namespace tfion
