// Where the correction is judged not small: never where its shares of P, E
// and F are all below 0.5%, always where |Delta P| >= P / 2 or its share of
// the thermal energy E(T) - E(0) is half or more; the shares as the
// definitions give them from the cell and its correction.
#include "cell/qe_validity.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cell/cell_solver.h"

namespace tfion {
namespace {

struct Case {
  long double z, radius, temperature;  // bohr, hartree
  QeVerdict verdict;
};

TEST(QeValidity, JudgesEachStateByTheSharesOfItsCorrection) {
  const Case cases[] = {
      {1.0L, 1.3365L, 1e4L, QeVerdict::kSmall},      // a hot plasma: shares near 1e-9
      {13.0L, 2.9889L, 0.0L, QeVerdict::kPressure},  // cold aluminium: Delta P passes P
      {13.0L, 2.9889L, 0.0367L, QeVerdict::kPressure},
      {79.0L, 0.8L, 1e-8L, QeVerdict::kThermal},  // dense cold gold: the T ln T of exchange
      {79.0L, 0.8L, 3.675L, QeVerdict::kSmall},   // the same at 100 eV
  };
  for (const Case& c : cases) {
    const CellResult cell = SolveAtomicCell(c.z, c.radius, c.temperature);
    ASSERT_EQ(cell.status, SolveStatus::kSolved) << cell.reason;
    const QeCorrection q = CorrectCell(cell);
    const QeValidity v = JudgeCorrection(cell, q);
    EXPECT_EQ(v.verdict, c.verdict) << c.z << " " << c.radius << " " << c.temperature << ": dP/P "
                                    << static_cast<double>(v.pressureShare) << " thermal "
                                    << static_cast<double>(v.thermalShare);
    EXPECT_EQ(v.pressureShare, q.deltaPressure / cell.pressure);
    EXPECT_EQ(v.freeEnergyShare, q.deltaFreeEnergy / std::fabs(cell.freeEnergy));
    const bool quiet = std::fabs(v.pressureShare) < 0.005L && std::fabs(v.energyShare) < 0.005L &&
                       std::fabs(v.freeEnergyShare) < 0.005L;
    if (quiet) {
      EXPECT_EQ(v.verdict, QeVerdict::kSmall);
    }
    if (std::fabs(v.pressureShare) >= 0.5L) {
      EXPECT_NE(v.verdict, QeVerdict::kSmall);
    }
    if (c.verdict == QeVerdict::kThermal) {
      EXPECT_GE(std::fabs(v.thermalShare), 0.5L);
    }
  }
}

}  // namespace
}  // namespace tfion
