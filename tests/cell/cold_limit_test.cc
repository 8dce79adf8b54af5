// The cell as it cools to T = 0: its entropy's coefficient gamma = S / T
// against an independent integration in mpmath, and a sweep of temperatures
// from far below anything the warm equations can hold, through the join to
// the cold cell with its thermal terms, up to ordinary ones: every state
// solved, and each quantity moving as a degenerate gas's does.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cell/cell_solver.h"
#include "cell/cell_units.h"
#include "core/length_constant.h"
#include "support/mpmath_script.h"

namespace tfion {
namespace {

// The cold cell phi'' = phi^(3/2) / sqrt(x) in t = sqrt(x) from an edge x0 with
// phi(x0) = x0 phi'(x0) = e0 x0, integrated by mpmath's Taylor method with
// K = the integral of t^4 phi^(1/2) dt; scaled by lambda^3 phi(lambda x) to
// phi(0) = 1 (x0 / lambda, e0 lambda^4, K / lambda). As T -> 0 the entropy
// of a degenerate gas is (pi^2 / 2) T n / (mu + V) per volume, which makes
// S / Z = pi^2 tau K, tau = b T / Z. Prints x0, e0 and pi^2 K.
constexpr const char* kEntropyReference = R"(
import sys, mpmath as mp
mp.mp.dps = 24
for line in sys.stdin:
    xs, es = [mp.mpf(v) for v in line.split()]
    te = mp.sqrt(xs)
    f = lambda s, y: [-2 * (te - s) * y[1], -2 * mp.power(y[0], 1.5),
                      -(te - s) ** 4 * mp.sqrt(y[0])]
    y = mp.odefun(f, 0, [es * xs, es, mp.mpf(0)])(te)
    lam = y[0] ** (-mp.mpf(1) / 3)
    print(' '.join(mp.nstr(v, 22) for v in (xs / lam, es * lam ** 4, -mp.pi ** 2 * y[2] / lam)))
)";

TEST(ColdLimit, EntropyOverTemperatureMatchesAnIndependentIntegration) {
  if (testing::MpmathPython().empty()) GTEST_SKIP() << "no python3 with mpmath";
  const auto rows = testing::MpmathNumbers(kEntropyReference, "1 0.5\n8 0.0107\n30 0.0002\n");
  ASSERT_EQ(rows.size(), 3u);
  const long double z = 13.0L;
  const long double b = LengthConstant() / std::cbrt(z);
  for (const auto& row : rows) {
    // mu / T = e0 / tau: 1e4000 lies where only the cold cell's terms can
    // reach, 1e8 where the warm equations are solved whole.
    for (long double degeneracy : {1e4000L, 1e300L, 1e12L, 1e8L}) {
      const long double tau = row[1] / degeneracy;
      const CellResult r = SolveCell(z, b * row[0], tau * z / b);
      ASSERT_EQ(r.status, CellStatus::kSolved) << r.reason << " at mu / T = " << degeneracy;
      EXPECT_LT(std::fabs(r.entropy / (z * tau) / row[2] - 1.0L), 1e-14L)
          << row[0] << " at mu / T = " << degeneracy;
      EXPECT_LT(std::fabs(r.mu * b / z / row[1] - 1.0L), 1e-15L) << row[0];
    }
  }
}

// Temperatures in eV from 0 upwards, through both ends of the warm
// equations' reach.
const long double kSweep[] = {0.0L,   1e-4000L, 1e-1000L, 1e-300L, 1e-200L, 1e-100L, 1e-30L,
                              1e-14L, 1e-13L,   1e-12L,   1e-11L,  1e-10L,  1e-9L,   1e-8L,
                              1e-7L,  1e-6L,    1e-4L,    1e-2L,   1.0L,    1e2L,    1e4L};

TEST(ColdLimit, EveryTemperatureFromZeroUpIsSolvedAndMovesAsADegenerateGasDoes) {
  const struct {
    long double z, molarMass, density;
  } states[] = {{1, 1.008L, 1e-4L}, {13, 26.9815385L, 2.7L}, {92, 238.02891L, 1e4L}};
  for (const auto& s : states) {
    const long double radius = CellRadiusFromDensity(s.density, s.molarMass);
    std::vector<CellResult> sweep;
    for (long double ev : kSweep) {
      sweep.push_back(SolveCell(s.z, radius, ev / kHartreeEv));
      ASSERT_EQ(sweep.back().status, CellStatus::kSolved)
          << sweep.back().reason << ": Z " << s.z << " at " << ev << " eV";
      EXPECT_LE(sweep.back().relativeError, 1e-13L) << s.z << " at " << ev << " eV";
    }
    const CellResult& cold = sweep.front();
    EXPECT_EQ(cold.entropy, 0.0L);
    // gamma from the most degenerate warm state: S = gamma T (1 + O((T / mu)^2)).
    const long double gamma = sweep[1].entropy / sweep[1].temperature;
    for (size_t i = 1; i < sweep.size(); ++i) {
      const CellResult& a = sweep[i - 1];
      const CellResult& r = sweep[i];
      const long double ev = kSweep[i];
      // S >= 0 grows, F falls and E rises with T, each within the bounds.
      EXPECT_GT(r.entropy, 0.0L) << s.z << " at " << ev << " eV";
      EXPECT_GE(r.entropy + r.error.entropy, a.entropy - a.error.entropy) << s.z << " " << ev;
      EXPECT_LE(r.freeEnergy - r.error.freeEnergy, a.freeEnergy + a.error.freeEnergy)
          << s.z << " " << ev;
      EXPECT_GE(r.energy + r.error.energy, a.energy - a.error.energy) << s.z << " " << ev;
      if (r.temperature > 1e-4L * cold.mu) continue;
      // Far below the Fermi energy: mu, Z* and P are the cold ones, E and F
      // are E(0) +- T S / 2, and S / T is one constant.
      EXPECT_LT(std::fabs(r.entropy / r.temperature / gamma - 1.0L), 1e-7L) << s.z << " " << ev;
      const long double heat = 0.5L * r.temperature * r.entropy;
      EXPECT_LE(std::fabs(r.energy - heat - cold.energy),
                r.error.energy + cold.error.energy + 1e-6L * heat)
          << s.z << " " << ev;
      EXPECT_LE(std::fabs(r.freeEnergy + heat - cold.energy),
                r.error.freeEnergy + cold.error.energy + 1e-6L * heat)
          << s.z << " " << ev;
      const long double degeneracy = r.temperature / cold.mu;
      EXPECT_LE(std::fabs(r.mu - cold.mu),
                r.error.mu + cold.error.mu + 10.0L * degeneracy * degeneracy * cold.mu)
          << s.z << " " << ev;
      EXPECT_LE(
          std::fabs(r.pressure - cold.pressure),
          r.error.pressure + cold.error.pressure + 10.0L * degeneracy * degeneracy * cold.pressure)
          << s.z << " " << ev;
    }
  }
}

}  // namespace
}  // namespace tfion
