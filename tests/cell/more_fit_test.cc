// More's fit of the Thomas-Fermi ionisation against the published formula
// and constants written out again in mpmath, its constants against the
// paper's table, and its limits: a cold state depends on
// rho / (A Z) alone, and a hot one is fully ionised.
#include "cell/more_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "support/mpmath_script.h"

namespace tfion {
namespace {

constexpr const char* kReference = R"(
import sys, mpmath as mp
mp.mp.dps = 40
c = dict(a1='0.003323', a2='0.971832', a3='9.26148e-5', a4='3.10165', b0='-1.7630',
         b1='1.43175', b2='0.31546', c1='-0.366667', c2='0.983333', alpha='14.3139',
         beta='0.6624')
k = {name: mp.mpf(value) for name, value in c.items()}
for line in sys.stdin:
    z, rho, a, t = [mp.mpf(float.fromhex(v)) for v in line.split()]
    r = rho / (a * z)
    t0 = t / z ** (mp.mpf(4) / 3)
    tf = t0 / (1 + t0)
    aa = k['a1'] * t0 ** k['a2'] + k['a3'] * t0 ** k['a4']
    b = -mp.exp(k['b0'] + k['b1'] * tf + k['b2'] * tf ** 7)
    cc = k['c1'] * tf + k['c2']
    q1 = aa * r ** b
    q = (r ** cc + q1 ** cc) ** (1 / cc)
    x = k['alpha'] * q ** k['beta']
    print(mp.nstr(z * x / (1 + x + mp.sqrt(1 + 2 * x)), 30))
)";

struct State {
  double z, density, molarMass, temperature;
};

TEST(MoreFit, MatchesThePublishedFormula) {
  if (testing::MpmathPython().empty()) GTEST_SKIP() << "no python3 with mpmath";
  const std::vector<State> states = {{13, 2.7, 26.9815385, 0.0}, {13, 2.7, 26.9815385, 10.0},
                                     {79, 1e-3, 196.96657, 1.0}, {79, 1000.0, 196.96657, 10.0},
                                     {1, 1e-4, 1.008, 1e5},      {26, 7.87, 55.845, 300.0},
                                     {92, 1e4, 238.02891, 0.01}};
  std::ostringstream input;
  for (const State& s : states) {
    input << std::hexfloat << s.z << " " << s.density << " " << s.molarMass << " " << s.temperature
          << "\n";
  }
  const auto rows = testing::MpmathNumbers(kReference, input.str());
  ASSERT_EQ(rows.size(), states.size());
  for (size_t i = 0; i < states.size(); ++i) {
    const State& s = states[i];
    auto wide = [](double v) { return static_cast<long double>(v); };
    const long double fit =
        MoreIonization(wide(s.z), wide(s.density), wide(s.molarMass), wide(s.temperature));
    EXPECT_LT(std::fabs(fit / rows[i][0] - 1.0L), 1e-17L) << i;
  }
}

TEST(MoreFit, ConstantsAreThePaperTableIVToItsDigits) {
  // More, Warren, Young and Zimmerman, Phys. Fluids 31, 3059 (1988), Table IV.
  const struct {
    const char* name;
    long double value;
    const char* published;
  } constants[] = {
      {"a1", kMoreFit.a1, "0.003323"},   {"a2", kMoreFit.a2, "0.971832"},
      {"a3", kMoreFit.a3, "9.26148e-5"}, {"a4", kMoreFit.a4, "3.10165"},
      {"b0", kMoreFit.b0, "-1.7630"},    {"b1", kMoreFit.b1, "1.43175"},
      {"b2", kMoreFit.b2, "0.31546"},    {"c1", kMoreFit.c1, "-0.366667"},
      {"c2", kMoreFit.c2, "0.983333"},   {"alpha", kMoreFit.alpha, "14.3139"},
      {"beta", kMoreFit.beta, "0.6624"},
  };
  for (const auto& c : constants) {
    EXPECT_EQ(c.value, std::strtold(c.published, nullptr)) << c.name;
  }
}

TEST(MoreFit, ColdStatesDependOnDensityOverMassAndChargeAlone) {
  const long double a = MoreIonization(13.0L, 2.7L, 26.9815385L, 0.0L);
  const long double b = MoreIonization(13.0L, 5.4L, 2.0L * 26.9815385L, 0.0L);
  EXPECT_LT(std::fabs(a / b - 1.0L), 1e-18L);
  // Aluminium at solid density: the fit gives close to the cold cell's 2.43.
  EXPECT_NEAR(static_cast<double>(a), 2.43, 0.05);
}

TEST(MoreFit, HotStatesAreFullyIonised) {
  const long double hot = MoreIonization(13.0L, 1e-3L, 26.9815385L, 1e6L);
  EXPECT_GT(hot, 12.9L);
  EXPECT_LE(hot, 13.0L);
  // Z* rises with the temperature at a fixed density.
  long double previous = 0.0L;
  for (long double t : {0.0L, 1.0L, 10.0L, 100.0L, 1e3L, 1e4L}) {
    const long double zstar = MoreIonization(13.0L, 2.7L, 26.9815385L, t);
    EXPECT_GT(zstar, previous) << t;
    previous = zstar;
  }
}

}  // namespace
}  // namespace tfion
