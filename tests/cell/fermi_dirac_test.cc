// The Fermi-Dirac integrals against mpmath's polylogarithm,
// F_j(eta) = -Gamma(j + 1) Li_(j+1)(-e^eta), at 32 digits, over a sweep of eta
// that crosses every join between the series, the pieces and the far pieces.
#include "cell/fermi_dirac.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

#include "support/mpmath_script.h"

namespace tfion {
namespace {

constexpr const char* kReference = R"(
import sys, mpmath as mp
mp.mp.dps = 32
h = mp.mpf(1) / 2
for line in sys.stdin:
    eta = mp.mpf(float.fromhex(line.strip()))
    f = [mp.re(-mp.gamma(j + 1) * mp.polylog(j + 1, -mp.exp(eta))) for j in (-h, h, 3 * h)]
    print(' '.join(mp.nstr(x, 30) for x in f + [mp.mpf(5) / 3 * f[2] - eta * f[1]]))
)";

// Every join, a little either side, and a sweep from -1e3 to 1e6.
std::vector<double> SweepPoints() {
  std::vector<double> etas = {-1000.0, -700.0, -300.0, -100.0, -46.0, -30.0, -17.0, -12.0, -7.5,
                              -5.0,    -3.0,   -0.5,   0.0,    0.5,   2.5,   7.7,   12.0,  17.0,
                              25.0,    38.0,   60.0,   100.0,  316.0, 1e3,   1e4,   1e5,   1e6};
  for (double join = -4.0; join <= 10.0; join += 1.0) {
    etas.push_back(std::nextafter(join, -HUGE_VAL));
    etas.push_back(join);
  }
  for (double join : {14.0, 20.0, 30.0, 45.0}) {
    etas.push_back(std::nextafter(join, -HUGE_VAL));
    etas.push_back(join);
  }
  std::mt19937 random(21);
  std::uniform_real_distribution<double> near(-6.0, 50.0);
  for (int i = 0; i < 40; ++i) etas.push_back(near(random));
  return etas;
}

TEST(FermiDirac, MatchesThePolylogarithmToAbout1e18OverEveryMethod) {
  if (testing::MpmathPython().empty()) GTEST_SKIP() << "no python3 with mpmath";
  const std::vector<double> etas = SweepPoints();
  std::ostringstream input;
  for (double eta : etas) input << std::hexfloat << eta << "\n";
  const auto rows = testing::MpmathNumbers(kReference, input.str());
  ASSERT_EQ(rows.size(), etas.size());
  long double worst = 0.0L;
  for (size_t i = 0; i < etas.size(); ++i) {
    const long double eta = static_cast<long double>(etas[i]);
    const FermiDiracValues f = FermiDirac(eta);
    const long double got[] = {f.minusHalf, f.half, f.threeHalves, f.entropy};
    for (int k = 0; k < 4; ++k) {
      const long double error = std::fabs(got[k] / rows[i][static_cast<size_t>(k)] - 1.0L);
      worst = std::fmax(worst, error);
      EXPECT_LT(error, 1e-18L) << "function " << k << " at eta = " << etas[i];
    }
    if (eta > 0.0L) {
      const FermiDiracValues s = ScaledFermiDirac(eta);
      const long double root = std::sqrt(eta);
      const long double scaled[] = {s.minusHalf * root, s.half * eta * root,
                                    s.threeHalves * eta * eta * root, s.entropy * root};
      for (int k = 0; k < 4; ++k) {
        EXPECT_LT(std::fabs(scaled[k] / rows[i][static_cast<size_t>(k)] - 1.0L), 2e-18L)
            << "scaled function " << k << " at eta = " << etas[i];
      }
    }
  }
  std::ostringstream worstText;
  worstText << static_cast<double>(worst);
  RecordProperty("worst_relative_error", worstText.str());
}

TEST(FermiDirac, ScaledFunctionsReachTheirLimitsAtInfinity) {
  const FermiDiracValues s = ScaledFermiDirac(HUGE_VALL);
  EXPECT_NEAR(static_cast<double>(s.minusHalf), 2.0, 1e-18);
  EXPECT_NEAR(static_cast<double>(s.half), 2.0 / 3.0, 1e-18);
  EXPECT_NEAR(static_cast<double>(s.threeHalves), 0.4, 1e-18);
  EXPECT_NEAR(static_cast<double>(s.entropy), M_PI * M_PI / 3.0, 1e-15);
  EXPECT_TRUE(std::isnan(ScaledFermiDirac(0.0L).half));
  EXPECT_TRUE(std::isnan(FermiDirac(std::numeric_limits<long double>::quiet_NaN()).half));
}

TEST(FermiDirac, NeitherOverflowsNorUnderflowsAtTheEnds) {
  const FermiDiracValues deep = FermiDirac(-1e4L);
  // F_j(eta) -> Gamma(j + 1) e^eta for eta -> -infinity.
  const long double e = std::exp(-1e4L);
  EXPECT_GT(deep.half, 0.0L);
  EXPECT_NEAR(static_cast<double>(deep.half / (0.886226925452758013649L * e)), 1.0, 1e-18);
  const FermiDiracValues huge = FermiDirac(1e12L);
  EXPECT_TRUE(std::isfinite(huge.threeHalves));
  EXPECT_NEAR(static_cast<double>(huge.half / (2.0L / 3.0L * 1e18L)), 1.0, 1e-18);
  EXPECT_EQ(FermiDirac(-HUGE_VALL).half, 0.0L);
}

// 3 F_1/2 - eta F_-1/2 at 60 digits, enough for the cancellation of its two
// terms (to a part in 6e11 at eta = 1e6).
constexpr const char* kThermalReference = R"(
import sys, mpmath as mp
mp.mp.dps = 60
h = mp.mpf(1) / 2
for line in sys.stdin:
    eta = mp.mpf(line.strip())
    f = [mp.re(-mp.gamma(j + 1) * mp.polylog(j + 1, -mp.exp(eta))) for j in (-h, h)]
    print(mp.nstr(3 * f[1] - eta * f[0], 30))
)";

TEST(FermiDirac, ThermalCombinationMatchesMpmathWhereItCancels) {
  if (testing::MpmathPython().empty()) GTEST_SKIP() << "no python3 with mpmath";
  // Each side of the switch to the series at 1000 and of the scaled pieces
  // at 10; below 1000 the difference of the functions keeps about 1e-13.
  const struct {
    const char* text;
    long double eta;
    long double tolerance;
  } cases[] = {{"-50", -50.0L, 1e-18L},   {"-3", -3.0L, 1e-18L},     {"0", 0.0L, 1e-18L},
               {"2.5", 2.5L, 1e-17L},     {"9.5", 9.5L, 1e-16L},     {"10", 10.0L, 1e-16L},
               {"30", 30.0L, 1e-15L},     {"300", 300.0L, 1e-14L},   {"999", 999.0L, 1e-13L},
               {"1000", 1000.0L, 1e-18L}, {"4000", 4000.0L, 1e-18L}, {"1e6", 1e6L, 1e-18L}};
  std::ostringstream input;
  for (const auto& c : cases) input << c.text << "\n";
  const auto rows = testing::MpmathNumbers(kThermalReference, input.str());
  ASSERT_EQ(rows.size(), std::size(cases));
  for (size_t i = 0; i < rows.size(); ++i) {
    const long double eta = cases[i].eta;
    EXPECT_LT(std::fabs(FermiDiracThermal(eta) / rows[i][0] - 1.0L), cases[i].tolerance) << eta;
    if (eta >= 10.0L) {
      const long double scaled = ScaledFermiDiracThermal(eta, ScaledFermiDirac(eta));
      EXPECT_LT(std::fabs(scaled / std::sqrt(eta) / rows[i][0] - 1.0L), cases[i].tolerance) << eta;
    }
  }
  // Its limit: (pi^2 / 3) eta^(-1/2).
  EXPECT_NEAR(static_cast<double>(ScaledFermiDiracThermal(HUGE_VALL, ScaledFermiDirac(HUGE_VALL))),
              M_PI * M_PI / 3.0, 1e-15);
}

TEST(FermiDirac, InverseOfTheHalfIntegralReturnsEta) {
  for (long double eta : {-700.0L, -17.0L, -4.2L, -1.0L, 0.0L, 0.3L, 9.99L, 33.0L, 1e6L}) {
    const long double back = InverseFermiDiracHalf(FermiDiracHalf(eta));
    EXPECT_LE(std::fabs(back - eta), 1e-17L * std::fmax(1.0L, std::fabs(eta))) << eta;
  }
  EXPECT_TRUE(std::isnan(InverseFermiDiracHalf(0.0L)));
}

}  // namespace
}  // namespace tfion
