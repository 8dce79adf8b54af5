// The cell solver at the ends of its range: the cold cell against an
// independent integration in mpmath and, when large, against the free
// neutral atom; the warm cell as it cools into the cold one; the hot thin
// cell as an ideal gas of Z electrons per atom.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "cell/cell_solver.h"
#include "cell/cell_units.h"
#include "cell/fermi_dirac.h"
#include "core/length_constant.h"
#include "support/mpmath_script.h"

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kNeutralSlope = 1.588071022611375312718684509L;  // -phi'(0), free atom

// The cold cell's screening equation phi'' = phi^(3/2) / sqrt(x) in t = sqrt(x),
// integrated by mpmath's Taylor method from phi(x0) = x0 phi'(x0) = e0 x0 to
// the nucleus once; its solution scaled by lambda^3 phi(lambda x) (the
// equation's own symmetry) is then the cell with phi(0) = 1 and edge x0 /
// lambda. Prints x0, mu b / Z, -phi'(0) and E b / Z^2 = J / 5 + phi'(0) / 2,
// J the integral of phi^(5/2) dt.
constexpr const char* kColdReference = R"(
import sys, mpmath as mp
mp.mp.dps = 24
for line in sys.stdin:
    xs, es = [mp.mpf(v) for v in line.split()]
    te = mp.sqrt(xs)
    f = lambda s, y: [-2 * (te - s) * y[1], -2 * mp.power(y[0], 1.5), -mp.power(y[0], 2.5)]
    y = mp.odefun(f, 0, [es * xs, es, mp.mpf(0)])(te)
    lam = y[0] ** (-mp.mpf(1) / 3)
    slope, j = y[1] * lam ** 4, -y[2] * lam ** 7
    print(' '.join(mp.nstr(v, 22) for v in (xs / lam, es * lam ** 4, -slope, j / 5 + slope / 2)))
)";

TEST(CellSolverLimits, ColdCellMatchesAnIndependentIntegration) {
  if (testing::MpmathPython().empty()) GTEST_SKIP() << "no python3 with mpmath";
  const auto rows = testing::MpmathNumbers(kColdReference, "1 0.5\n8 0.0107\n30 0.0002\n");
  ASSERT_EQ(rows.size(), 3u);
  const long double z = 13.0L;
  const long double b = LengthConstant() / std::cbrt(z);
  for (const auto& row : rows) {
    const CellResult r = SolveAtomicCell(z, b * row[0], 0.0L);
    ASSERT_EQ(r.status, SolveStatus::kSolved) << r.reason;
    EXPECT_LT(std::fabs(r.mu * b / z / row[1] - 1.0L), 1e-15L) << row[0];
    EXPECT_LT(std::fabs(r.slope0 / row[2] - 1.0L), 1e-15L) << row[0];
    EXPECT_LT(std::fabs(r.energy * b / (z * z) / row[3] - 1.0L), 1e-15L) << row[0];
    // At T = 0: n(R) = 2^(3/2) mu^(3/2) / (3 pi^2), P = 2^(5/2) mu^(5/2) / (15 pi^2).
    const long double mu = row[1] * z / b;
    const long double volume = 4.0L * kPi / 3.0L * std::pow(b * row[0], 3.0L);
    const long double density = std::pow(2.0L * mu, 1.5L) / (3.0L * kPi * kPi);
    EXPECT_LT(std::fabs(r.zstar / (volume * density) - 1.0L), 2e-15L) << row[0];
    const long double pressure = std::pow(2.0L * mu, 2.5L) / (15.0L * kPi * kPi);
    EXPECT_LT(std::fabs(r.pressure / pressure - 1.0L), 2e-15L) << row[0];
  }
}

TEST(CellSolverLimits, LargeColdCellIsTheFreeNeutralAtom) {
  const long double c = LengthConstant();
  for (long double z : {1.0L, 26.0L, 92.0L}) {
    const CellResult r = SolveAtomicCell(z, 1e4L * c / std::cbrt(z), 0.0L);
    ASSERT_EQ(r.status, SolveStatus::kSolved) << r.reason;
    EXPECT_LT(std::fabs(r.slope0 / kNeutralSlope - 1.0L), 1e-15L) << z;
    const long double atom = -(3.0L / 7.0L) * std::pow(z, 7.0L / 3.0L) / c * kNeutralSlope;
    EXPECT_LT(std::fabs(r.energy / atom - 1.0L), 1e-15L) << z;
    EXPECT_LT(r.mu, 1e-12L * z);
    EXPECT_LT(r.pressure, 1e-20L);
  }
  const CellResult iron = SolveAtomicCell(26.0L, 1e4L, 0.0L);
  EXPECT_NEAR(static_cast<double>(iron.energy), -1539.525379869048, 1e-12);
}

TEST(CellSolverLimits, WarmCellCoolsSmoothlyIntoTheColdOne) {
  const long double radius = CellRadiusFromDensity(2.7L, 26.9815385L);
  const CellResult cold = SolveAtomicCell(13.0L, radius, 0.0L);
  const long double t = 0.01L / kHartreeEv;
  const CellResult warm = SolveAtomicCell(13.0L, radius, t);
  const CellResult warmer = SolveAtomicCell(13.0L, radius, 2.0L * t);
  ASSERT_EQ(warm.status, SolveStatus::kSolved) << warm.reason;
  ASSERT_EQ(warmer.status, SolveStatus::kSolved) << warmer.reason;
  // A degenerate gas: mu, P and E move by T^2 from their cold values and S
  // grows as T, so doubling T quadruples the moves and doubles S.
  EXPECT_NEAR(static_cast<double>((warmer.mu - cold.mu) / (warm.mu - cold.mu)), 4.0, 1e-3);
  EXPECT_NEAR(
      static_cast<double>((warmer.pressure - cold.pressure) / (warm.pressure - cold.pressure)), 4.0,
      1e-3);
  EXPECT_NEAR(static_cast<double>((warmer.energy - cold.energy) / (warm.energy - cold.energy)), 4.0,
              1e-3);
  EXPECT_NEAR(static_cast<double>(warmer.entropy / warm.entropy), 2.0, 1e-3);
  EXPECT_LT(std::fabs(warm.mu / cold.mu - 1.0L), 1e-5L);
}

TEST(CellSolverLimits, HotThinCellIsAnIdealGasOfZElectronsPerAtom) {
  struct Hot {
    long double z, molarMass, density, temperatureEv;
  } cases[] = {
      {1, 1.008L, 1e-4L, 1e5L}, {13, 26.9815385L, 1e-3L, 1e4L}, {79, 196.96657L, 1e-4L, 1e5L}};
  for (const Hot& h : cases) {
    const CellResult r = SolveAtomicCell(h.z, CellRadiusFromDensity(h.density, h.molarMass),
                                         h.temperatureEv / kHartreeEv);
    ASSERT_EQ(r.status, SolveStatus::kSolved) << r.reason;
    const long double t = r.temperature;
    EXPECT_LE(r.relativeError, 1e-12L);
    EXPECT_GT(r.zstar / h.z, 1.0L - 1e-3L) << h.z;
    EXPECT_LE(r.zstar, h.z);
    // Z n_ion electrons per unit volume spread evenly: the uniform gas's eta
    // from n = (sqrt 2 / pi^2) T^(3/2) F_1/2(eta), and its pressure
    // P = n T (2/3) F_3/2 / F_1/2, the ideal gas's with the degeneracy factor.
    const long double n = h.z / (4.0L * kPi / 3.0L * std::pow(r.radius, 3.0L));
    const long double eta =
        InverseFermiDiracHalf(n * kPi * kPi / (std::sqrt(2.0L) * t * std::sqrt(t)));
    const FermiDiracValues f = FermiDirac(eta);
    const long double degeneracy = (2.0L / 3.0L) * f.threeHalves / f.half;
    EXPECT_LT(std::fabs(r.pressure / (n * t * degeneracy) - 1.0L), 1e-3L) << h.z;
    EXPECT_NEAR(static_cast<double>(r.mu / t), static_cast<double>(eta), 1e-3);
  }
}

}  // namespace
}  // namespace tfion
