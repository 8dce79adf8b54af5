// The close of each boundary pass: the memory of the two most useful passes,
// the secant suggestion in brackets and the " x0=" answer.
#include "solver/suggest_radius.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/failure_code.h"
#include "solver/integrate_inward.h"
#include "state/grid_allocation.h"
#include "state/line_labels.h"
#include "support/fake_session.h"
#include "textout/free_number.h"

namespace tfion {
namespace {

using testing::FakeSession;

// The memory rules restated for the test: a pair is empty while its radius
// is 0; with both filled, A is made the nearer to 1 and then the pass may
// replace B when it is strictly nearer than B.
struct Pair {
  float x = 0;
  float f = 0;
};
struct Memory {
  Pair a;
  Pair b;
};

long double Far(float f) { return std::fabs(static_cast<long double>(f) - 1.0L); }

void Remember(Memory& memory, float x0, float f) {
  if (memory.a.x == 0) {
    memory.a = {x0, f};
  } else if (memory.b.x == 0) {
    memory.b = {x0, f};
  } else {
    if (Far(memory.b.f) < Far(memory.a.f)) std::swap(memory.a, memory.b);
    if (Far(f) < Far(memory.b.f)) memory.b = {x0, f};
  }
}

float Secant(const Memory& m) {
  const long double xa = static_cast<long double>(m.a.x);
  const long double fa = static_cast<long double>(m.a.f);
  return static_cast<float>(xa - ((fa - 1.0L) * (static_cast<long double>(m.b.x) - xa)) /
                                     (static_cast<long double>(m.b.f) - fa));
}

// One pass as the boundary loop makes it, with f(0) given directly.
class SuggestRadiusTest : public ::testing::Test {
 protected:
  SuggestRadiusTest() { run.FI.Create(2); }

  bool Pass(float x0, float f0, const std::string& answer) {
    run.x0 = x0;
    run.FI.Write(0, f0);
    fake.out.text.clear();
    fake.Type(answer + "\r\n");
    return SuggestRadius(run, fake.session);
  }

  FakeSession fake;
  RunState run;
};

TEST_F(SuggestRadiusTest, KeepsTheTwoNearestPassesAndSwapsThePairsWhenBComesNearerThanA) {
  struct Step {
    float x0, f0;
    Memory after;
    const char* bracket;  // the suggestion shown, "" for none
  };
  const std::vector<Step> steps = {
      {10, 0.8f, {{10, 0.8f}, {0, 0}}, ""},
      {20, 1.3f, {{10, 0.8f}, {20, 1.3f}}, "[ 14 ]"},
      {14, 1.05f, {{10, 0.8f}, {14, 1.05f}}, "[ 13.2 ]"},
      {13.2f, 0.99f, {{14, 1.05f}, {13.2f, 0.99f}}, "[ 13.33333 ]"},
  };
  for (std::size_t n = 0; n < steps.size(); ++n) {
    const Step& step = steps[n];
    const float next = n + 1 < steps.size() ? steps[n + 1].x0 : -1;
    EXPECT_EQ(Pass(step.x0, step.f0, FormatFreeNumber(next)), n + 1 < steps.size());
    EXPECT_EQ(run.xa, step.after.a.x) << "pass " << n + 1;
    EXPECT_EQ(run.fa, step.after.a.f) << "pass " << n + 1;
    EXPECT_EQ(run.xb, step.after.b.x) << "pass " << n + 1;
    EXPECT_EQ(run.fb, step.after.b.f) << "pass " << n + 1;
    EXPECT_EQ(
        fake.out.text.rfind(
            std::string("Calculo con otro radio maximo (-1=no)") + step.bracket + " x0=? ", 0),
        0u)
        << fake.out.text;
  }
  EXPECT_NEAR(run.xs, 13.3333f, 1e-3f);
}

TEST_F(SuggestRadiusTest, KeepsTheSameMemoryAsAnIndependentOneForRealPassesOfTheIntegration) {
  run = RunState{};
  run.Z = 10;
  run.N = 9;
  run.NP = 500;
  AllocateGrid(run);
  const std::vector<float> radii = {10, 20, 14, 13.2f};
  Memory memory;
  float shown = 0;
  for (std::size_t n = 0; n < radii.size(); ++n) {
    run.x0 = radii[n];
    IntegrateInward(run, fake.session);
    const float f0 = run.FI.Elements()[0];
    Remember(memory, radii[n], f0);
    fake.out.text.clear();
    fake.Type((n + 1 < radii.size() ? FormatFreeNumber(radii[n + 1]) : "-1") + "\r\n");
    SuggestRadius(run, fake.session);
    EXPECT_EQ(run.xa, memory.a.x);
    EXPECT_EQ(run.fa, memory.a.f);
    EXPECT_EQ(run.xb, memory.b.x);
    EXPECT_EQ(run.fb, memory.b.f);
    if (n > 0 && memory.a.f != memory.b.f) {
      shown = Secant(memory);
      // '[' as a character: "[" + string trips a false g++ 12 -Wrestrict.
      EXPECT_NE(fake.out.text.find('[' + FormatFreeNumber(shown) + " ] x0=? "), std::string::npos)
          << fake.out.text;
    }
    EXPECT_EQ(run.xs, shown);
  }
  EXPECT_EQ(run.x0, 13.2f);  // the negative answer keeps the last pass's radius
}

TEST_F(SuggestRadiusTest, WritesTheSuggestionOfFourteenInItsBrackets) {
  Pass(10, 0.5f, "20");
  Pass(20, 1.75f, "-1");
  EXPECT_EQ(fake.out.text, "Calculo con otro radio maximo (-1=no)[ 14 ] x0=? -1\r\n");
  EXPECT_EQ(run.xs, 14.0f);
}

TEST_F(SuggestRadiusTest, ComparesDistancesStrictly) {
  // .75 and 1.25 lie exactly .25 from 1: no exchange, and a pass just as
  // far as B does not replace it.
  Pass(10, 0.75f, "20");
  Pass(20, 1.25f, "30");
  Pass(30, 1.25f, "40");
  Pass(40, 0.75f, "-1");
  EXPECT_EQ(run.xa, 10);
  EXPECT_EQ(run.xb, 20);
}

TEST_F(SuggestRadiusTest, AcceptingWithZeroBeforeAnySuggestionLeavesNoRadius) {
  EXPECT_TRUE(Pass(10, 0.5f, "0"));  // the first pass shows no suggestion
  EXPECT_EQ(run.x0, 0);
  EXPECT_TRUE(Pass(10, 0.5f, "0"));  // the same radius again: fa = fb
  EXPECT_EQ(fake.out.text, "Calculo con otro radio maximo (-1=no) x0=? 0\r\n");
  EXPECT_EQ(run.xb, 10);
  EXPECT_EQ(run.xs, 0);
  EXPECT_EQ(run.x0, 0);
}

TEST_F(SuggestRadiusTest, AcceptingWithZeroTakesTheLastSuggestionShownWhenNoneIsShownNow) {
  Pass(10, 0.5f, "20");
  Pass(20, 1.75f, "16");             // suggests 14
  EXPECT_TRUE(Pass(16, 0.5f, "0"));  // B becomes (16, .5): fa = fb
  EXPECT_EQ(fake.out.text, "Calculo con otro radio maximo (-1=no) x0=? 0\r\n");
  EXPECT_EQ(run.fa, run.fb);
  EXPECT_EQ(run.x0, 14.0f);
}

TEST_F(SuggestRadiusTest, APositiveAnswerIsTheNextRadiusAndANegativeOneEndsTheLoop) {
  EXPECT_TRUE(Pass(10, 0.5f, "12.5"));
  EXPECT_EQ(run.x0, 12.5f);
  for (const char* answer : {"-1", "-.001", "-1E+30"}) {
    EXPECT_FALSE(Pass(12.5f, 0.7f, answer)) << answer;
    EXPECT_EQ(run.x0, 12.5f) << answer;
  }
}

TEST_F(SuggestRadiusTest, ASuggestionBeyondTheSingleRangeFailsWithOverflowAtItsStep) {
  Pass(1, 0, "2");
  run.x0 = 2;
  run.FI.Write(0, std::numeric_limits<float>::denorm_min());
  fake.out.text.clear();
  try {
    SuggestRadius(run, fake.session);
    ADD_FAILURE() << "no failure";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.code, kOverflow);
  }
  EXPECT_EQ(fake.session.label, label::kSuggestion);
  EXPECT_EQ(fake.out.text, "Calculo con otro radio maximo (-1=no)");
}

}  // namespace
}  // namespace tfion
