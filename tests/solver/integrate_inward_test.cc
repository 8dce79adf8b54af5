// The inward integration: which grid elements each grid size writes, the
// values against an independent reference, and the pass's report lines.
#include "solver/integrate_inward.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/failure_code.h"
#include "state/grid_allocation.h"
#include "support/fake_session.h"

namespace tfion {
namespace {

struct Grid {
  std::vector<float> x;
  std::vector<float> FI;
};

// An independent reference: the same steps written as plain float and long
// double code, powl for the powers, rintl (nearest, ties to even) for the
// subscripts, with the loops as the counted-loop rule says. Every single is
// widened with L(...) where it meets an extended value.
Grid ReferenceIntegration(float Z, float N, float NP, float x0) {
  using L = long double;
  const auto n = static_cast<std::size_t>(std::rintl(L(NP)));
  Grid g{std::vector<float>(n + 1, 0.0f), std::vector<float>(n + 1, 0.0f)};
  auto at = [&](std::vector<float>& a, L s) -> float& {
    return a[static_cast<std::size_t>(std::rintl(s))];
  };
  const float h = static_cast<float>(L(x0) / L(NP));
  const float h12 = static_cast<float>(powl(L(h), 2) / 12);
  for (float i = 0; i <= NP; i = static_cast<float>(L(i) + 1)) {
    at(g.x, L(i)) = static_cast<float>(L(h) * L(i));
  }
  at(g.FI, L(NP)) = 0;
  at(g.FI, L(NP) - 1) = static_cast<float>((L(Z) - L(N)) / (L(Z) * L(x0)) * L(h));
  for (float i = static_cast<float>(L(NP) - 1); i >= 2; i = static_cast<float>(L(i) - 1)) {
    const L li = L(i);
    float guess = at(g.FI, li);
    const float c1 =
        static_cast<float>(powl(L(at(g.FI, li)) / L(at(g.x, li)), 0.5L) * 5 * L(h12) * 2 + 2);
    const float c2 =
        static_cast<float>(1 - powl(L(at(g.FI, li + 1)) / L(at(g.x, li + 1)), 0.5L) * L(h12));
    for (;;) {
      const float c3 = static_cast<float>(1 - powl(L(guess) / L(at(g.x, li - 1)), 0.5L) * L(h12));
      at(g.FI, li - 1) =
          static_cast<float>((L(at(g.FI, li)) * L(c1) - L(at(g.FI, li + 1)) * L(c2)) / L(c3));
      if (guess == at(g.FI, li - 1)) break;
      guess = at(g.FI, li - 1);
    }
  }
  const L fi1 = n >= 1 ? L(g.FI[1]) : 0.0L;
  const L fi2 = n >= 2 ? L(g.FI[2]) : 0.0L;
  const L x1 = n >= 1 ? L(g.x[1]) : 0.0L;
  g.FI[0] =
      static_cast<float>(fi1 * 2 + ((powl(L(h), 2) * powl(fi1, 1.5L)) / powl(x1, 0.5L) - fi2));
  return g;
}

struct GridCase {
  float NP;
  std::vector<int> unwrittenX;   // elements of x that stay 0 (besides x[0])
  std::vector<int> unwrittenFI;  // elements of FI that stay 0 (besides FI[n])
};

// A run with its arrays allocated, ready for a pass.
RunState NewRun(float Z, float N, float NP, float x0) {
  RunState run;
  run.Z = Z;
  run.N = N;
  run.NP = NP;
  run.x0 = x0;
  AllocateGrid(run);
  return run;
}

Grid RunIntegration(float Z, float N, float NP, float x0) {
  testing::FakeSession fake;
  RunState run = NewRun(Z, N, NP, x0);
  IntegrateInward(run, fake.session);
  return Grid{run.x.Elements(), run.FI.Elements()};
}

TEST(IntegrateInward, EachGridSizeWritesExactlyItsElements) {
  const std::vector<GridCase> cases = {
      {2, {}, {}},         {3, {}, {}},
      {2.6f, {3}, {1, 3}},  // x[3] never written; no sweep leaves FI[1]
      {10.4f, {}, {}},     {500, {}, {}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "NP = " << c.NP);
    const Grid got = RunIntegration(10, 9, c.NP, 12.5f);
    const Grid want = ReferenceIntegration(10, 9, c.NP, 12.5f);
    ASSERT_EQ(got.x.size(), want.x.size());
    for (std::size_t j = 0; j < got.x.size(); ++j) {
      EXPECT_EQ(got.x[j], want.x[j]) << "x[" << j << "]";
      EXPECT_EQ(got.FI[j], want.FI[j]) << "FI[" << j << "]";
    }
    for (int j : c.unwrittenX) EXPECT_EQ(got.x[static_cast<std::size_t>(j)], 0.0f);
    for (int j : c.unwrittenFI) EXPECT_EQ(got.FI[static_cast<std::size_t>(j)], 0.0f);
  }
}

TEST(IntegrateInward, TwoPointsGiveTheOriginFromTheBoundaryValueAlone) {
  const Grid got = RunIntegration(10, 9, 2, 12.5f);
  const long double h = 6.25L;
  const float boundary = static_cast<float>((10.0L - 9) / (10.0L * 12.5L) * h);
  EXPECT_EQ(got.FI[2], 0.0f);
  EXPECT_EQ(got.FI[1], boundary);
  EXPECT_FLOAT_EQ(
      got.FI[0],
      static_cast<float>(2 * static_cast<long double>(boundary) +
                         h * h * powl(static_cast<long double>(boundary), 1.5L) / sqrtl(h)));
}

TEST(IntegrateInward, FractionalGridThatRoundsUpLeavesTheOriginAsMinusTheBoundaryValue) {
  const Grid got = RunIntegration(10, 9, 2.6f, 12.5f);
  EXPECT_NE(got.FI[2], 0.0f);
  EXPECT_EQ(got.FI[0], -got.FI[2]);
}

TEST(IntegrateInward, HalfwayGridAddressesOnlyEvenElementsAndDivergesWhereTheyCoincide) {
  // NP = 10.5 keeps n = 10: the boundary value lands on FI[10] over the 0
  // stored there, and i - 1 rounds onto i from i = 8.5 on, so the new value
  // feeds its own formula and the iteration runs away to a negative guess.
  testing::FakeSession fake;
  RunState run = NewRun(10, 9, 10.5f, 12.5f);
  try {
    IntegrateInward(run, fake.session);
    FAIL() << "the aliased point cannot settle";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.code, kIllegalFunctionCall);
    EXPECT_EQ(fake.session.label, 200);
  }
  const std::vector<float>& FI = run.FI.Elements();
  ASSERT_EQ(FI.size(), 11u);
  const float h = static_cast<float>(12.5L / 10.5L);
  EXPECT_EQ(FI[10],
            static_cast<float>((10.0L - 9) / (10.0L * 12.5L) * static_cast<long double>(h)));
  EXPECT_LT(FI[8], 0.0f);
  for (std::size_t j : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 9u}) EXPECT_EQ(FI[j], 0.0f) << j;
  EXPECT_EQ(fake.out.text, "");
}

TEST(IntegrateInward, WritesTheOriginLineAndAnEmptyLine) {
  testing::FakeSession fake;
  RunState run = NewRun(10, 9, 500, 12.5f);
  IntegrateInward(run, fake.session);
  // 1.779508 is what the independent reference gives for FI[0] (1.77950799).
  EXPECT_EQ(ReferenceIntegration(10, 9, 500, 12.5f).FI[0], run.FI.Elements()[0]);
  EXPECT_EQ(fake.out.text, "f(0)= 1.779508 \r\n\r\n");
}

TEST(IntegrateInward, SettlesEveryPointInAFewRepetitions) {
  testing::FakeSession fake;
  RunState run = NewRun(10, 9, 16383, 12.5f);
  IntegrationStats stats;
  IntegrateInward(run, fake.session, &stats);
  EXPECT_EQ(stats.points, 16381);
  EXPECT_EQ(stats.guardHits, 0);
  // One power per repetition: c1 and c2 reuse the roots of the point above.
  EXPECT_EQ(stats.powers, stats.repetitions + 2);
}

}  // namespace
}  // namespace tfion
