// The results summary and the particular values on hand-made grids: the
// summary lines, the silent omission of sample radii beyond the grid, and
// the answers that end, refuse or bracket a particular value.
#include "analysis/results_summary.h"

#include <gtest/gtest.h>

#include "analysis/hand_grid.h"
#include "core/failure_code.h"
#include "support/fake_session.h"

namespace tfion::testing {
namespace {

// Z = 5, k = 1, h = 1: the sample radii i/Z are 1, 2, ... 10 and land on
// the grid indices 1 to 10, of which only 1 to NP = 6 exist.
RunState SampleGrid() {
  RunState run;
  run.Z = 5;
  run.N = -1;
  run.NP = 6;
  run.h = 1;
  run.x0 = 6;
  run.k = 1;
  FillGrid(run, {0, 1, 2, 3, 4, 5, 6}, {70, 10, 20, 30, 40, 50, 60});
  return run;
}

TEST(ResultsSummary, PrintsScaleEnergyAndTheSamplePointsOnTheGrid) {
  FakeSession fake;
  RunState run = SampleGrid();
  PrintResultsSummary(run, fake.session);
  EXPECT_EQ(fake.out.text,
            "\r\n"
            "Resumen de resultados\r\n"
            "K= 1          (r=kx)\r\n"
            "Ef=-1 \r\n"
            "i,x,f,r= 1  1  10  1 (r= 5 /Z)\r\n"
            "i,x,f,r= 2  2  20  2 (r= 10 /Z)\r\n"
            "i,x,f,r= 3  3  30  3 (r= 15 /Z)\r\n"
            "i,x,f,r= 4  4  40  4 (r= 20 /Z)\r\n"
            "i,x,f,r= 5  5  50  5 (r= 25 /Z)\r\n"
            "i,x,f,r= 6  6  60  6 (r= 30 /Z)\r\n");
  EXPECT_EQ(run.Ef, -1.0f);
  // The last pass (i = 50) still computed its point before leaving it out.
  EXPECT_EQ(run.i, 55.0f);
  EXPECT_EQ(run.r, 10.0f);
  EXPECT_EQ(run.xCur, 10.0f);
  EXPECT_EQ(run.ix, 10.0f);
  EXPECT_EQ(fake.session.label, 290);
}

TEST(ResultsSummary, ASmallerRadiusPrintsFewerSampleLinesAndATinyOneNone) {
  struct Case {
    float x0;
    std::size_t sampleLines;
  };
  // Z = 10: the sample radii 0.5 ... 5 are x = 1.217, 2.433, ... 12.17.
  for (const Case c : {Case{12.5f, 10}, Case{5, 4}, Case{1, 0}}) {
    SCOPED_TRACE(c.x0);
    FakeSession fake;
    RunState run;
    run.Z = 10;
    run.N = 9;
    run.NP = 500;
    run.x0 = c.x0;
    run.h = c.x0 / 500;
    run.k = 0.4109384f;
    run.FI.Create(500);
    PrintResultsSummary(run, fake.session);
    const std::vector<std::string> lines = OutputLines(fake.out.text);
    ASSERT_EQ(lines.size(), 4 + c.sampleLines);
    EXPECT_EQ(lines[2], "K= .4109384   (r=kx)");
    for (std::size_t n = 4; n < lines.size(); ++n) EXPECT_EQ(lines[n].rfind("i,x,f,r=", 0), 0u);
  }
}

TEST(ResultsSummary, AZeroRadiusFailsInTheEnergyTermAtLabel290) {
  FakeSession fake;
  RunState run = SampleGrid();
  run.x0 = 0;
  fake.session.label = 350;
  try {
    PrintResultsSummary(run, fake.session);
    FAIL() << "no failure";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.code, kDivisionByZero);
  }
  EXPECT_EQ(fake.session.label, 290);
}

// NP = 4, h = 1, k = 2: the grid ends at NP * h = 4.
RunState QueryGrid() {
  RunState run;
  run.Z = 1;
  run.NP = 4;
  run.h = 1;
  run.x0 = 4;
  run.k = 2;
  FillGrid(run, {0, 1, 2, 3, 4}, {9, 7, 5, 3, 0});
  return run;
}

const char kPrompt[] = "Valor particular de FI para [ninguno] x=? ";

TEST(ParticularValues, EachAnswerOnTheGridGetsTheTwoPointsThatBracketIt) {
  FakeSession fake;
  RunState run = QueryGrid();
  fake.Type("2.5\r\n4.5\r\n4.5\r\n4.5\r\n4\r\n0.5\r\n0\r\n");
  AnswerParticularValues(run, fake.session);
  const std::string p = kPrompt;
  EXPECT_EQ(fake.out.text, p + "2.5\r\n" +
                               "i,x,f,r= 2  2  5  4 \r\n"
                               "i,x,f,r= 3  3  3  6 \r\n" +
                               p + "4.5\r\n" + "x demasiado grande\r\n" +  //
                               p + "4.5\r\n" + "x demasiado grande\r\n" +  //
                               p + "4.5\r\n" + "x demasiado grande\r\n" +  //
                               // Exactly NP * h is not too large; the point
                               // above it lies outside the grid and reads 0.
                               p + "4\r\n" +
                               "i,x,f,r= 4  4  0  8 \r\n"
                               "i,x,f,r= 5  5  0  10 \r\n" +
                               // Between 0 and h: grid points 0 and 1.
                               p + "0.5\r\n" +
                               "i,x,f,r= 0  0  9  0 \r\n"
                               "i,x,f,r= 1  1  7  2 \r\n" +
                               p + "0\r\n");
  EXPECT_EQ(fake.session.label, 350);
}

TEST(ParticularValues, ZeroEmptyOrNegativeEndsTheQueriesAtOnce) {
  for (const char* answer : {"0", "", "-2", "-0.001"}) {
    SCOPED_TRACE(answer);
    FakeSession fake;
    RunState run = QueryGrid();
    fake.Type(std::string(answer) + "\r\n3\r\n");
    AnswerParticularValues(run, fake.session);
    EXPECT_EQ(fake.out.text, std::string(kPrompt) + answer + "\r\n");
    EXPECT_TRUE(fake.keyboard.KeyWaiting());  // the next answer was never asked for
  }
}

TEST(ParticularValues, TheLimitIsNPTimesHInExtendedPrecisionNotX0) {
  FakeSession fake;
  RunState run;
  run.NP = 3;
  run.h = 0.1f;
  // 3 * 0.1f is 0.3000000045 in extended precision, while the single typed
  // as 0.3 (and x0, and 3 * 0.1f stored) is 0.3000000119.
  run.x0 = 0.3f;
  run.k = 1;
  FillGrid(run, {0, 0.1f, 0.2f, 0.3f}, {1, 1, 1, 0});
  fake.Type("0.3\r\n0\r\n");
  AnswerParticularValues(run, fake.session);
  EXPECT_EQ(OutputLines(fake.out.text)[1], "x demasiado grande");
}

}  // namespace
}  // namespace tfion::testing
