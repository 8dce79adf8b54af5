// The mean radius on a hand-made grid whose terms (FI * x)^1.5 are exact:
// both end points are summed, the scaling and the sign follow N, and N = 0
// or a negative product end the run at label 300.
#include "analysis/mean_radius.h"

#include <gtest/gtest.h>

#include "analysis/hand_grid.h"
#include "core/failure_code.h"
#include "support/fake_session.h"

namespace tfion::testing {
namespace {

// FI * x is 0, 1, 4, 0, 1 on the points 0..4, so the terms are 0, 1, 8, 0
// and 1: the sum is 10 only when the last point NP is counted.
RunState MeanGrid(float N) {
  RunState run;
  run.Z = 4;
  run.N = N;
  run.NP = 4;
  run.h = 0.5f;
  run.k = 1.5f;
  FillGrid(run, {0, 1, 2, 3, 4}, {7, 1, 2, 0, 0.25f});
  return run;
}

TEST(MeanRadius, SumsEveryGridPointAndScalesByHZAndKOverN) {
  struct Case {
    float N;
    float rMean;
    const char* line;
  };
  // 10 * 0.5 * 4 * 1.5 = 30, then divided by N; a negative N gives a
  // negative radius.
  for (const Case c : {Case{2, 15, "radio medio del atomo <r>= 15 \r\n"},
                       Case{-5, -6, "radio medio del atomo <r>=-6 \r\n"}}) {
    SCOPED_TRACE(c.N);
    FakeSession fake;
    RunState run = MeanGrid(c.N);
    PrintMeanRadius(run, fake.session);
    EXPECT_EQ(fake.out.text, c.line);
    EXPECT_EQ(run.rMean, c.rMean);
    EXPECT_EQ(run.i, 5.0f);
    EXPECT_EQ(fake.session.label, 300);
  }
}

TEST(MeanRadius, FailsAtLabel300WithoutPrintingAnything) {
  struct Case {
    float N;
    float fiAtOne;
    int code;
  };
  for (const Case c : {Case{0, 1, kDivisionByZero}, Case{2, -1, kIllegalFunctionCall}}) {
    SCOPED_TRACE(c.code);
    FakeSession fake;
    RunState run = MeanGrid(c.N);
    run.FI.Write(1, c.fiAtOne);
    fake.session.label = 350;
    try {
      PrintMeanRadius(run, fake.session);
      FAIL() << "no failure";
    } catch (const RunFailure& failure) {
      EXPECT_EQ(failure.code, c.code);
    }
    EXPECT_EQ(fake.session.label, 300);
    EXPECT_EQ(fake.out.text, "");
  }
}

}  // namespace
}  // namespace tfion::testing
