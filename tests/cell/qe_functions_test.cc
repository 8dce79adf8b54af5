// The correction's own functions against independent values: the slope of
// F_-1/2 against mpmath's polylogarithm, dF_-1/2/d eta = -pi^(1/2)
// Li_-1/2(-e^eta), over a sweep across every join of its methods; K(eta)
// against mpmath's quadrature of F_-1/2^2; K's degenerate expansion as the
// integral of F_-1/2^2 (its slope by differences) and joined to the
// quadrature at eta = 45; and the entropy's expansions against the exact
// forms where both hold.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <vector>

#include "cell/degenerate_series.h"
#include "cell/exchange_integral.h"
#include "cell/fermi_dirac.h"
#include "cell/fermi_dirac_slope.h"
#include "support/mpmath_script.h"

namespace tfion {
namespace {

constexpr const char* kSlope = R"(
import sys, mpmath as mp
mp.mp.dps = 32
for line in sys.stdin:
    eta = mp.mpf(float.fromhex(line.strip()))
    print(mp.nstr(mp.re(-mp.sqrt(mp.pi) * mp.polylog(-mp.mpf(1) / 2, -mp.exp(eta))), 30))
)";

constexpr const char* kExchange = R"(
import sys, mpmath as mp
mp.mp.dps = 24
F = lambda t: mp.re(-mp.sqrt(mp.pi) * mp.polylog(mp.mpf(1) / 2, -mp.exp(t)))
for line in sys.stdin:
    eta = mp.mpf(float.fromhex(line.strip()))
    # In y = e^t, over a finite interval: F(ln y)^2 / y = pi y (1 - 2^(1/2) y + ...) near 0.
    e = mp.exp(eta)
    print(mp.nstr(mp.quad(lambda y: F(mp.log(y)) ** 2 / y, [0, e / 8, e]), 22))
)";

std::string HexLines(const std::vector<double>& etas) {
  std::ostringstream in;
  for (double eta : etas) in << std::hexfloat << eta << "\n";
  return in.str();
}

TEST(QeFunctions, TheSlopeOfFMinusHalfMatchesThePolylogarithm) {
  if (testing::MpmathPython().empty()) GTEST_SKIP() << "no python3 with mpmath";
  std::vector<double> etas = {-700.0, -100.0, -30.0, -12.0, -4.5, -0.5, 0.0, 0.5,
                              2.5,    7.7,    12.0,  25.0,  60.0, 1e3,  1e5, 1e7};
  for (double join : {-4.0, 0.0, 5.0, 10.0, 14.0, 20.0, 30.0, 45.0}) {
    etas.push_back(std::nextafter(join, -HUGE_VAL));
    etas.push_back(join);
  }
  std::mt19937 random(28);
  std::uniform_real_distribution<double> near(-6.0, 50.0);
  for (int i = 0; i < 20; ++i) etas.push_back(near(random));
  const auto expected = testing::MpmathNumbers(kSlope, HexLines(etas));
  ASSERT_EQ(expected.size(), etas.size());
  for (std::size_t i = 0; i < etas.size(); ++i) {
    const long double eta = static_cast<long double>(etas[i]);
    const long double slope = FermiDiracMinusHalfSlope(eta);
    EXPECT_LT(std::fabs(slope / expected[i][0] - 1.0L), 1e-16L) << etas[i];
    const HalvesWithSlope all = FermiDiracHalvesWithSlope(eta);
    const FermiDiracValues f = FermiDiracHalves(eta);
    EXPECT_LT(std::fabs(all.slope / expected[i][0] - 1.0L), 1e-16L) << etas[i];
    EXPECT_LT(std::fabs(all.minusHalf / f.minusHalf - 1.0L), 1e-18L) << etas[i];
    EXPECT_LT(std::fabs(all.half / f.half - 1.0L), 1e-18L) << etas[i];
    if (eta > 0.0L) {
      EXPECT_LT(
          std::fabs(ScaledFermiDiracMinusHalfSlope(eta) * std::pow(eta, -0.5L) / expected[i][0] -
                    1.0L),
          1e-16L)
          << etas[i];
    }
  }
}

TEST(QeFunctions, TheExchangeIntegralMatchesAQuadratureOfFMinusHalfSquared) {
  if (testing::MpmathPython().empty()) GTEST_SKIP() << "no python3 with mpmath";
  // Each method: the series, the panels from -2 and those from 45 back.
  const std::vector<double> etas = {-3.0, 0.5, 3.0};
  const auto expected = testing::MpmathNumbers(kExchange, HexLines(etas));
  ASSERT_EQ(expected.size(), etas.size());
  for (std::size_t i = 0; i < etas.size(); ++i) {
    EXPECT_LT(
        std::fabs(ExchangeIntegral(static_cast<long double>(etas[i])) / expected[i][0] - 1.0L),
        1e-17L)
        << etas[i];
  }
  // The Boltzmann limit: K = (pi / 2) e^(2 eta) (1 - (2 2^(1/2) / 3) e^eta + ...).
  const long double eta = -30.0L;
  const long double boltzmann = 1.5707963267948966192L * std::exp(2.0L * eta) *
                                (1.0L - 2.0L * std::sqrt(2.0L) / 3.0L * std::exp(eta));
  EXPECT_LT(std::fabs(ExchangeIntegral(eta) / boltzmann - 1.0L), 1e-18L);
  // mpmath's K(44) = 3861.088843345919008588 (its quadrature in t).
  EXPECT_LT(std::fabs(ExchangeIntegral(44.0L) / 3861.088843345919008588L - 1.0L), 1e-17L);
}

TEST(QeFunctions, TheDegenerateExpansionIsTheIntegralOfFMinusHalfSquared) {
  // T^2 K(w / T) at T = 1: its slope by Richardson-extrapolated differences
  // is F_-1/2^2, and it joins the quadrature at 45.
  for (long double eta : {46.0L, 100.0L, 1e4L, 1e8L}) {
    const long double h = 1e-3L * eta;
    auto central = [&](long double step) {
      return (ThermalExchangeIntegral(eta + step, 1.0L) -
              ThermalExchangeIntegral(eta - step, 1.0L)) /
             (2.0L * step);
    };
    const long double slope = (4.0L * central(0.5L * h) - central(h)) / 3.0L;
    const long double f = FermiDiracHalves(eta).minusHalf;
    EXPECT_LT(std::fabs(slope / (f * f) - 1.0L), 1e-9L) << eta;
  }
  EXPECT_LT(std::fabs(ThermalExchangeIntegral(std::nextafter(45.0L, 46.0L), 1.0L) /
                          ExchangeIntegral(45.0L) -
                      1.0L),
            1e-18L);
  // At T = 0: 2 w^2.
  EXPECT_EQ(ThermalExchangeIntegral(3.0L, 0.0L), 18.0L);
}

TEST(QeFunctions, TheEntropysExpansionsMeetTheExactFormsWhereBothHold) {
  // 2 Y - eta Y' with Y = F_1/2 F_-1/2 / 2 + (3/2) K, and (3/2) F_1/2 -
  // (eta / 2) F_-1/2 over eta^(-1/2), exactly (with K from its quadrature)
  // and by their Sommerfeld series, at eta = 40 to 45, where the exact forms
  // lose only eta^2 to cancellation and the series' remainder is e^-eta.
  const DegenerateSeries series = MakeDegenerateSeries();
  for (long double eta : {40.0L, 42.5L, 45.0L}) {
    const FermiDiracValues f = FermiDiracHalves(eta);
    const long double d = FermiDiracMinusHalfSlope(eta);
    const long double fm2 = f.minusHalf * f.minusHalf;
    const long double exact = f.half * f.minusHalf - eta * (0.25L * fm2 + 0.5L * f.half * d) +
                              3.0L * ExchangeIntegral(eta) - 1.5L * eta * fm2;
    EXPECT_LT(std::fabs(EntropyFunction(series, eta) / exact - 1.0L), 1e-14L) << eta;
    const long double heat = (1.5L * f.half - 0.5L * eta * f.minusHalf) * std::sqrt(eta);
    // (The two differ by 2e-13 at 40 and 2e-14 at 45, far inside what the
    // correction's 1e-10 needs.)
    EXPECT_LT(std::fabs(ScaledHeatSlope(series, eta) / heat - 1.0L), 1e-12L) << eta;
  }
  // The constant of K, C_K = 1.5348188 (the notes' own mpmath value 1.534819).
  EXPECT_NEAR(static_cast<double>(series.exchangeConstant), 1.534819, 5e-7);
}

}  // namespace
}  // namespace tfion
