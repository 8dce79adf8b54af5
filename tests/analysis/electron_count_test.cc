// The electron-count check on hand-made grids whose density terms are exact
// powers of two: the printed lines, the strict test that finds mIndex and
// the failure of a negative FI.
#include "analysis/electron_count.h"

#include <gtest/gtest.h>

#include "analysis/hand_grid.h"
#include "core/failure_code.h"
#include "support/fake_session.h"

namespace tfion::testing {
namespace {

// Z = 1, h = 1, NP = 4, k = 2. The terms (FI^3 * x)^0.5 of the inner points
// 1, 2, 3 are 1, 4 and 0, so the running sum goes 1, 5, 5. The end points
// hold values that would change the sum if they were counted.
RunState SmallGrid() {
  RunState run;
  run.Z = 1;
  run.N = 5;
  run.NP = 4;
  run.h = 1;
  run.x0 = 4;
  run.k = 2;
  FillGrid(run, {0, 1, 2, 3, 4}, {9, 1, 2, 0, 1});
  return run;
}

TEST(ElectronCount, PrintsTheWholeCheckInOrder) {
  FakeSession fake;
  RunState run = SmallGrid();
  fake.Type("5\r\n");
  CheckElectronCount(run, fake.session);
  EXPECT_EQ(fake.out.text,
            "\r\n"
            "x0= 4         r0= 8 \r\n"
            "\r\n"
            "Integro la densidad de carga de 0 hasta r0\r\n"
            "(para verificar que contiene en no. de electrones correcto)\r\n"
            " de paso puedo buscar el radio que contiene m electrones m=5\r\n"
            "\r\n"
            "Integral dens.carga= 5      N= 5 \r\n"
            "ojo: si este chequeo no es correcto convendr\xA1"
            "a ajustar\r\n"
            "     mejor el valor de FI en el origen o calcular con m\xA0s ptos.\r\n"
            " \r\n"
            "dentro del radio x= 1 r= 2  hay  5 electrones\r\n");
  EXPECT_EQ(run.r0, 8.0f);
  EXPECT_EQ(run.chargeTarget, 5.0f);
  EXPECT_EQ(run.chargeSum, 5.0f);  // the end points 0 and NP are not in the sum
  EXPECT_EQ(run.mIndex, 1.0f);
  EXPECT_EQ(run.i, 4.0f);  // the counter stops one past NP - 1
  EXPECT_EQ(fake.session.label, 290);
}

TEST(ElectronCount, MIndexIsTheLastPointWhoseSumStaysStrictlyBelowTheTarget) {
  struct Case {
    const char* answer;
    float mIndex;
    const char* lastLine;
  };
  const Case cases[] = {
      {"0", 0, "dentro del radio x= 0 r= 0  hay  0 electrones"},
      {"", 0, "dentro del radio x= 0 r= 0  hay  0 electrones"},
      {"-3", 0, "dentro del radio x= 0 r= 0  hay -3 electrones"},
      {"0.25", 0, nullptr},  // reached at the first point already
      {"1", 0, "dentro del radio x= 0 r= 0  hay  1 electrones"},  // equal at i = 1
      {"1.5", 1, nullptr},
      {"5", 1, nullptr},  // equal at i = 2 and i = 3: neither counts
      {"5.5", 3, "dentro del radio x= 3 r= 6  hay  5.5 electrones"},  // above the grid's count
      {"100", 3, "dentro del radio x= 3 r= 6  hay  100 electrones"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    FakeSession fake;
    RunState run = SmallGrid();
    fake.Type(std::string(c.answer) + "\r\n");
    CheckElectronCount(run, fake.session);
    EXPECT_EQ(run.mIndex, c.mIndex);
    EXPECT_EQ(run.chargeSum, 5.0f);
    if (c.lastLine != nullptr) {
      EXPECT_EQ(OutputLines(fake.out.text).back(), c.lastLine);
    }
  }
}

TEST(ElectronCount, NoPassAtAllWhenNPMinusOneIsBelowOne) {
  FakeSession fake;
  RunState run;
  run.Z = 1;
  run.NP = 1.5f;  // the bound NP - 1 = 0.5 lies below the start 1
  run.h = 1;
  run.x0 = 1.5f;
  run.k = 1;
  FillGrid(run, {0, 1, 2}, {1, 1, 1});
  fake.Type("100\r\n");
  CheckElectronCount(run, fake.session);
  EXPECT_EQ(run.chargeSum, 0.0f);
  EXPECT_EQ(run.mIndex, 0.0f);
  EXPECT_EQ(run.i, 1.0f);
}

TEST(ElectronCount, ANegativeFIFailsWithIllegalFunctionCallAtLabel290) {
  FakeSession fake;
  RunState run = SmallGrid();
  run.FI.Write(2, -1);
  fake.session.label = 120;
  fake.Type("1\r\n");
  try {
    CheckElectronCount(run, fake.session);
    FAIL() << "no failure";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.code, kIllegalFunctionCall);
  }
  EXPECT_EQ(fake.session.label, 290);
}

TEST(ElectronCount, RadiusLineForTenProtonsAtTwelveAndAHalf) {
  FakeSession fake;
  RunState run;
  run.Z = 10;
  run.N = 9;
  run.NP = 500;
  run.x0 = 12.5f;
  run.h = 0.025f;
  run.k = 0.4109384f;
  run.x.Create(500);
  run.FI.Create(500);
  fake.Type("\r\n");
  CheckElectronCount(run, fake.session);
  EXPECT_EQ(OutputLines(fake.out.text)[1], "x0= 12.5      r0= 5.13673 ");
}

}  // namespace
}  // namespace tfion::testing
