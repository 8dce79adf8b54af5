// The fast sweep against the checked steps on random passes: the whole x and
// FI arrays bit for bit, the repetition counts, the scratch values, the
// output, and for a pass that fails its error, label and operation digit.
#include "solver/sweep_kernel.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/failure_code.h"
#include "platform/signals.h"
#include "solver/integrate_inward.h"
#include "state/grid_allocation.h"
#include "support/fake_session.h"
#include "support/random_passes.h"

namespace tfion {
namespace {

using testing::PassCase;

std::vector<std::uint32_t> Bits(const std::vector<float>& values) {
  std::vector<std::uint32_t> bits;
  bits.reserve(values.size());
  for (const float v : values) bits.push_back(std::bit_cast<std::uint32_t>(v));
  return bits;
}

struct Outcome {
  std::vector<std::uint32_t> x;
  std::vector<std::uint32_t> FI;
  long points = 0;
  long repetitions = 0;
  long powers = 0;
  long guardHits = 0;
  long maxRepetitions = 0;
  std::optional<int> code;
  int site = 0;
  int label = 0;
  std::uint32_t i = 0;
  std::uint32_t fGuess = 0;
  std::uint32_t c1 = 0;
  std::uint32_t c2 = 0;
  std::uint32_t c3 = 0;
  std::string output;
  bool stopNoted = false;

  bool operator==(const Outcome&) const = default;
};

// One pass on arrays that still hold the values of an earlier pass, so that
// an element the checked steps would not have written shows.
Outcome RunPass(const PassCase& pass, FastPath path, bool interrupted = false) {
  testing::FakeSession fake;
  RunState run;
  run.Z = pass.Z;
  run.N = pass.N;
  run.NP = pass.NP;
  run.x0 = pass.x0;
  AllocateGrid(run);
  std::vector<float>& fi = run.FI.Elements();
  for (std::size_t n = 0; n < fi.size(); ++n) fi[n] = 0.25f + static_cast<float>(n % 7);
  IntegrationStats stats;
  Outcome outcome;
  TakeInterrupt();
  if (interrupted) RaiseInterrupt();
  try {
    IntegrateInward(run, fake.session, &stats, path);
  } catch (const RunFailure& failure) {
    outcome.code = failure.code;
    outcome.site = failure.site;
  }
  outcome.x = Bits(run.x.Elements());
  outcome.FI = Bits(run.FI.Elements());
  outcome.points = stats.points;
  outcome.repetitions = stats.repetitions;
  outcome.powers = stats.powers;
  outcome.guardHits = stats.guardHits;
  outcome.maxRepetitions = stats.maxRepetitions;
  outcome.label = fake.session.label;
  outcome.i = std::bit_cast<std::uint32_t>(run.i);
  outcome.fGuess = std::bit_cast<std::uint32_t>(run.fGuess);
  outcome.c1 = std::bit_cast<std::uint32_t>(run.c1);
  outcome.c2 = std::bit_cast<std::uint32_t>(run.c2);
  outcome.c3 = std::bit_cast<std::uint32_t>(run.c3);
  outcome.output = fake.out.text;
  outcome.stopNoted = fake.session.stopNoted;
  return outcome;
}

std::string Describe(const PassCase& pass) {
  return "Z=" + std::to_string(pass.Z) + " N=" + std::to_string(pass.N) +
         " NP=" + std::to_string(pass.NP) + " x0=" + std::to_string(pass.x0);
}

TEST(SweepKernel, RandomPassesMatchTheCheckedStepsBitForBit) {
  std::mt19937_64 rng(20030305);
  const int count = testing::RandomPassCount(2400);
  int failed = 0;
  int failedInSweep = 0;
  int completed = 0;
  for (int n = 0; n < count; ++n) {
    const PassCase pass = testing::RandomPass(rng);
    const Outcome checked = RunPass(pass, FastPath::kCheckedOnly);
    const Outcome fast = RunPass(pass, FastPath::kUse);
    ASSERT_EQ(fast, checked) << Describe(pass);
    if (checked.code) {
      ++failed;
      if (checked.label >= 170 && checked.label <= 250) ++failedInSweep;
    } else {
      ++completed;
    }
  }
  // The draw must reach both kinds of pass, and failures inside the sweep,
  // where the fast path hands a point back.
  if (count >= 1000) {
    EXPECT_GT(completed, count / 2);
    EXPECT_GT(failed, count / 50);
    EXPECT_GT(failedInSweep, count / 100);
  }
}

TEST(SweepKernel, HandsBackAtTheFailingPointWithItsLabel) {
  // Far beyond the solution the values turn negative on the way in, and the
  // square root of a negative ratio fails at c3 (line 200).
  const PassCase pass{10, 9, 16383, 200};
  const Outcome checked = RunPass(pass, FastPath::kCheckedOnly);
  ASSERT_TRUE(checked.code.has_value());
  EXPECT_EQ(*checked.code, kIllegalFunctionCall);
  EXPECT_EQ(checked.label, 200);
  EXPECT_EQ(RunPass(pass, FastPath::kUse), checked);
}

TEST(SweepKernel, AnInterruptDuringThePassIsNotedAndTheValuesStayTheSame) {
  const PassCase pass{10, 9, 16383, 19.28142f};
  const Outcome checked = RunPass(pass, FastPath::kCheckedOnly, true);
  const Outcome fast = RunPass(pass, FastPath::kUse, true);
  TakeInterrupt();
  EXPECT_TRUE(checked.stopNoted);
  EXPECT_EQ(fast, checked);
}

TEST(SweepKernel, CommonCaseIsAWholeGridFrom2To16383WithArraysToMatch) {
  struct Case {
    float NP;
    int arrayLast;
    int expected;
  };
  const Case cases[] = {{2, 2, 2},       {16383, 16383, 16383}, {500, 500, 500}, {1, 1, -1},
                        {10.5f, 10, -1}, {500, 499, -1},        {0, 0, -1},      {-3, 0, -1}};
  for (const Case& c : cases) {
    RunState run;
    run.NP = c.NP;
    run.x.Create(c.arrayLast);
    run.FI.Create(c.arrayLast);
    EXPECT_EQ(CommonGridSize(run), c.expected) << c.NP;
  }
}

}  // namespace
}  // namespace tfion
