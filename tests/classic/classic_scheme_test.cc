// The classic scheme in-process: the answers it types, the pass it ends on,
// its numbers against the model's own formulas, and the dialogue's failures
// and stop reported as one line.
#include "classic/classic_scheme.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/signals.h"
#include "precise/solve_ion.h"
#include "writers/classic_report.h"

namespace tfion {
namespace {

double Wide(float value) { return static_cast<double>(value); }

TEST(ClassicScheme, RadiusAnswersAreShortTextsTheDialogueReadsBackExactly) {
  const struct {
    float radius;
    const char* text;
  } cases[] = {{12.5f, "12.5"}, {0.1f, "0.1"},    {10.972279f, "10.972279"},
               {3.0f, "3"},     {1e-7f, "1e-07"}, {123456.789f, "123456.79"}};
  for (const auto& c : cases) EXPECT_EQ(RadiusAnswer(c.radius), c.text);
  // Singles next to each other still get texts of their own.
  const float a = 6.2641087f;
  const float b = std::nextafter(a, 7.0f);
  EXPECT_NE(RadiusAnswer(a), RadiusAnswer(b));
}

TEST(ClassicScheme, ReadsTheIonAsTheDialogueDoesAndNeedsNBelowZ) {
  float z = 0, n = 0;
  EXPECT_EQ(ReadClassicIon("26", "2.0E1", &z, &n), "");
  EXPECT_EQ(z, 26.0f);
  EXPECT_EQ(n, 20.0f);
  EXPECT_NE(ReadClassicIon("26", "26", &z, &n), "");
  EXPECT_NE(ReadClassicIon("1", "0.99999999", &z, &n), "");  // 1 as a single
  EXPECT_NE(ReadClassicIon("1e40", "1", &z, &n), "");
}

TEST(ClassicScheme, EndsOnTheBestPassWithTheModelsRelations) {
  const struct {
    float z, n;
    int np;
    double tolerance;  // of the scheme's x0, electron count and <r>
  } cases[] = {{10, 9, 500, 1e-3},
               {26, 20, 2000, 1e-3},
               {3, 2.5f, 500, 1e-3},
               // Nearly bare: f(0) barely moves with x0 in single precision.
               {92, 1, 500, 0.1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.z);
    const IonSolution precise =
        SolveIon(static_cast<long double>(c.z), static_cast<long double>(c.n));
    const ClassicResult r = SolveClassic(c.z, c.n, c.np, precise.quantities.x0);
    ASSERT_TRUE(r.solved) << r.reason;
    ASSERT_GE(r.passes.size(), 3u);
    // Two starting radii 1e-3 apart, then suggestions; -1 ends.
    EXPECT_EQ(r.passes[0].x0, static_cast<float>(precise.quantities.x0));
    EXPECT_NEAR(Wide(r.passes[1].x0) / Wide(r.passes[0].x0), 1.001, 1e-6);
    EXPECT_EQ(r.answers.front(), RadiusAnswer(r.passes[0].x0));
    EXPECT_EQ(r.answers.back(), "-1");
    EXPECT_EQ(r.answers.size(), r.passes.size() + 1);
    // The pass reported is one nearest to f(0) = 1, and it is the last one.
    double best = 1e30;
    for (const ClassicPass& p : r.passes) best = std::min(best, std::fabs(Wide(p.f0) - 1));
    EXPECT_EQ(std::fabs(Wide(r.f0) - 1), best);
    EXPECT_EQ(r.passes.back().x0, r.x0);
    EXPECT_LT(best, 1e-3);
    // k = 0.88534 / Z^(1/3), r0 = k x0, Ef = -(Z - N) / r0, each a rounded single.
    const double k = 0.88534 / std::cbrt(Wide(c.z));
    const double x0 = Wide(r.x0), r0 = Wide(r.r0), ef = Wide(r.Ef), rk = Wide(r.k);
    const double electrons = Wide(r.electrons), meanRadius = Wide(r.meanRadius);
    EXPECT_NEAR(rk / k, 1, 1e-6);
    EXPECT_NEAR(r0 / (k * x0), 1, 1e-6);
    EXPECT_NEAR(ef * r0 / -Wide(c.z - c.n), 1, 1e-6);
    // The rectangle rule on NP intervals is close to the precise integrals.
    EXPECT_NEAR(electrons / Wide(c.n), 1, c.tolerance);
    EXPECT_NEAR(meanRadius / static_cast<double>(precise.quantities.meanRadius), 1, c.tolerance);
    EXPECT_NEAR(x0 / static_cast<double>(precise.quantities.x0), 1, c.tolerance);
  }
}

TEST(ClassicScheme, TheDialoguesFailuresEndItWithTheirTextAndLine) {
  // A negative radius fails at the first c1; a zero one at the boundary slope.
  const ClassicResult negative = SolveClassic(10, 9, 500, -1.0L);
  EXPECT_FALSE(negative.solved);
  EXPECT_EQ(negative.reason, "the classic scheme failed: Illegal function call at line 180");
  const ClassicResult zero = SolveClassic(10, 9, 500, 0.0L);
  EXPECT_EQ(zero.reason, "the classic scheme failed: Division by zero at line 150");
}

TEST(ClassicScheme, AnInterruptStopsItAtItsFirstQuestionAsItWouldStopTheDialogue) {
  RaiseInterrupt();  // taken by the first step's poll, acting at the next key wait
  const ClassicResult stopped = SolveClassic(10, 9, 500, 2.0L);
  EXPECT_FALSE(stopped.solved);
  EXPECT_EQ(stopped.reason, "the classic scheme was stopped");
  EXPECT_FALSE(InterruptPending());
}

TEST(ClassicScheme, DialogueTextIsTheFreeFormWithoutThePositiveSignsBlank) {
  EXPECT_EQ(DialogueText(12.5f), "12.5");
  EXPECT_EQ(DialogueText(0.4109384f), ".4109384");
  EXPECT_EQ(DialogueText(-0.2217821f), "-.2217821");
  EXPECT_EQ(DialogueText(500.0f), "500");
}

}  // namespace
}  // namespace tfion
