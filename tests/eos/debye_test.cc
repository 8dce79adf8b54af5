// The Debye function against mpmath's quadrature of its integral at 40 digits,
// its two branches against each other where both converge, and its
// derivative against the identity D' = 3 / (e^u - 1) - 3 D / u.
#include "eos/debye.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

#include "support/mpmath_script.h"

namespace tfion {
namespace {

constexpr const char* kReference = R"(
import sys, mpmath as mp
mp.mp.dps = 40
for line in sys.stdin:
    u = mp.mpf(float.fromhex(line.strip()))
    d = 3 / u**3 * mp.quad(lambda t: t**3 / mp.expm1(t), [0, u])
    print(mp.nstr(d, 30), mp.nstr(3 / mp.expm1(u) - 3 * d / u, 30))
)";

TEST(Debye, ValuesAndSlopesMatchMpmathQuadrature) {
  if (testing::MpmathPython().empty()) GTEST_SKIP() << "no python3 with mpmath";
  const std::vector<double> us = {1e-6, 0.01, 0.3, 1.0, 1.999, 2.0, 2.001, 3.0, 7.5, 30.0, 120.0};
  std::ostringstream input;
  for (double u : us) input << std::hexfloat << u << "\n";
  const auto rows = testing::MpmathNumbers(kReference, input.str());
  ASSERT_EQ(rows.size(), us.size());
  for (size_t i = 0; i < us.size(); ++i) {
    const DebyeValues d = Debye(static_cast<long double>(us[i]));
    EXPECT_LT(std::fabs(d.value / rows[i][0] - 1.0L), 2e-18L) << us[i];
    EXPECT_LT(std::fabs(d.derivative / rows[i][1] - 1.0L), 1e-16L) << us[i];
  }
}

TEST(Debye, TheSeriesAndTheExponentialSumsAgreeWhereBothConverge) {
  for (long double u : {1.0L, 1.5L, kDebyeSwitch, 2.5L}) {
    const DebyeValues s = DebyeBySeries(u);
    const DebyeValues e = DebyeByExponentials(u);
    EXPECT_LT(std::fabs(s.value / e.value - 1.0L), 1e-17L) << u;
    EXPECT_LT(std::fabs(s.derivative / e.derivative - 1.0L), 1e-16L) << u;
    EXPECT_LT(std::fabs(s.rest - e.rest), 1e-17L) << u;
  }
}

TEST(Debye, LimitsAndEdges) {
  const DebyeValues zero = Debye(0.0L);
  EXPECT_EQ(zero.value, 1.0L);
  EXPECT_EQ(zero.derivative, -0.375L);
  // D = 1 - 3u/8 + u^2/20 - u^4/1680 + ...
  const long double u = 1e-3L;
  EXPECT_LT(std::fabs(Debye(u).rest / (u * u / 20.0L - u * u * u * u / 1680.0L) - 1.0L), 1e-15L);
  // D = pi^4 / (5 u^3) once e^-u is negligible.
  const long double pi4 = 97.40909103400243723644033268870511124972758567268542169146785938997L;
  EXPECT_LT(std::fabs(Debye(200.0L).value / (pi4 / (5.0L * 8e6L)) - 1.0L), 1e-18L);
  EXPECT_EQ(Debye(std::numeric_limits<long double>::infinity()).value, 0.0L);
  EXPECT_TRUE(std::isnan(Debye(-1.0L).value));
  EXPECT_TRUE(std::isnan(Debye(std::numeric_limits<long double>::quiet_NaN()).value));
}

}  // namespace
}  // namespace tfion
