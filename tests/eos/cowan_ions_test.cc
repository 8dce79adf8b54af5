// The Cowan ions against thermodynamics and their limits: P, S, E, C_V and the
// pressure's derivatives against differences of the model's own F and P, the
// Debye solid's limits, the continuity of both phases at T_m, and the ideal
// gas (with the Sackur-Tetrode entropy in SI units here) as T grows.
#include "eos/cowan_ions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

#include "cell/cell_units.h"
#include "support/five_point.h"
#include "support/mpmath_script.h"

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

long double AtomDensity(long double density, long double molarMass) {
  const long double radius = CellRadiusFromDensity(density, molarMass);
  return 1.0L / (4.0L * kPi / 3.0L * radius * radius * radius);
}

long double Relative(long double a, long double b, long double scale) {
  return std::fabs(a - b) / scale;
}

struct State {
  const char* what;
  long double z, molarMass, density;
  long double temperatureOverMelting;  // T / T_m
};

TEST(CowanIons, ValuesAgreeWithDerivativesOfTheFreeEnergy) {
  const std::vector<State> states = {
      {"Al solid, T << theta", 13, 26.9815384L, 2.7L, 0.01L},
      {"Al solid, T ~ theta", 13, 26.9815384L, 2.7L, 0.4L},
      {"Al solid below melting", 13, 26.9815384L, 2.7L, 0.97L},
      {"Al fluid above melting", 13, 26.9815384L, 2.7L, 1.03L},
      {"Al fluid, hot", 13, 26.9815384L, 2.7L, 50.0L},
      {"H fluid, dilute and hot", 1, 1.008L, 1e-3L, 1e3L},
      {"Au compressed solid", 79, 196.96657L, 200.0L, 0.5L},
      {"Au compressed fluid", 79, 196.96657L, 200.0L, 3.0L},
      {"Fe expanded fluid", 26, 55.845L, 0.05L, 2.0L},
  };
  for (const State& s : states) {
    SCOPED_TRACE(s.what);
    const IonParts at = CowanIons(s.z, s.molarMass, s.density, 0.0L);
    const long double t = s.temperatureOverMelting * at.meltingTemperature;
    const IonParts p = CowanIons(s.z, s.molarMass, s.density, t);
    const long double n = AtomDensity(s.density, s.molarMass);
    auto atT = [&](long double x) { return CowanIons(s.z, s.molarMass, s.density, x); };
    auto atLnRho = [&](long double x) { return CowanIons(s.z, s.molarMass, std::exp(x), t); };
    const long double hT = t * 1e-3L;
    const long double hRho = 1e-3L;
    const long double lnRho = std::log(s.density);
    const long double dFdT =
        testing::FivePointDerivative([&](long double x) { return atT(x).freeEnergy; }, t, hT);
    const long double dEdT =
        testing::FivePointDerivative([&](long double x) { return atT(x).energy; }, t, hT);
    const long double dPdT =
        testing::FivePointDerivative([&](long double x) { return atT(x).pressure; }, t, hT);
    const long double dFdLnRho = testing::FivePointDerivative(
        [&](long double x) { return atLnRho(x).freeEnergy; }, lnRho, hRho);
    const long double dPdLnRho = testing::FivePointDerivative(
        [&](long double x) { return atLnRho(x).pressure; }, lnRho, hRho);
    const long double energyScale = std::fabs(p.energy) + t;
    const long double pressureScale = std::fabs(p.pressure);
    EXPECT_EQ(p.solid, s.temperatureOverMelting < 1.0L);
    EXPECT_LT(Relative(p.entropy, -dFdT, 1.0L), 1e-10L);
    EXPECT_LT(Relative(p.energy, p.freeEnergy + t * p.entropy, energyScale), 1e-15L);
    EXPECT_LT(Relative(p.heatCapacity, dEdT, 1.0L), 1e-10L);
    EXPECT_LT(Relative(p.pressure, n * dFdLnRho, pressureScale), 1e-10L);
    EXPECT_LT(Relative(p.dPDT, dPdT, n), 1e-10L);
    EXPECT_LT(Relative(p.dPDLnRho, dPdLnRho, pressureScale), 1e-10L);
  }
}

// The model written out again in mpmath at 40 digits, with the Debye function
// by quadrature: T_m, theta, F, E, S and P per atom in atomic units, the
// fluid with the solid's quantum term and both with the entropy offset removed.
constexpr const char* kModel = R"(
import sys, mpmath as mp
mp.mp.dps = 40
ev = mp.mpf('27.211386245988')
bohr, avogadro = mp.mpf('0.529177210903e-8'), mp.mpf('6.02214076e23')
me_u = mp.mpf('1822.888486209')
def debye(u):
    return 3 / u**3 * mp.quad(lambda t: t**3 / mp.expm1(t), [0, u])
for line in sys.stdin:
    z, a, rho, t = [mp.mpf(float.fromhex(v)) for v in line.split()]
    xi = 9 * z**mp.mpf('0.3') * rho / a
    b = mp.mpf('0.6') * z**(mp.mpf(1) / 9)
    tm = mp.mpf('0.32') * xi**(2 * b + mp.mpf(10) / 3) / (1 + xi)**4 / ev
    th = mp.mpf('1.68') * xi**(b + 2) / ((1 + xi)**2 * (z + 22)) / ev
    gs = b + 2 / (1 + xi)
    n = rho * avogadro * bohr**3 / a
    u = th / t
    d = debye(u)
    fs = mp.mpf(9) / 8 * th + 3 * t * mp.log(1 - mp.exp(-u)) - t * d
    es = mp.mpf(9) / 8 * th + 3 * t * d
    if t < tm:
        f, e, p = fs, es, n * gs * es
    else:
        w = tm / t
        q = fs / t - 3 * mp.log(u) + 1
        f = t * (-5.5 + 4.5 * mp.cbrt(w) + 1.5 * mp.log(u**2 / w) + q)
        e = mp.mpf(3) / 2 * t * (1 + mp.cbrt(w)) + es - 3 * t
        p = n * t * (1 + (3 * gs - 1) * mp.cbrt(w)) + n * gs * (es - 3 * t)
    # The entropy offset: the fluid's S less Sackur-Tetrode's as T -> oo.
    m = a * me_u - z
    ds0 = 7 + 1.5 * mp.log(tm / th**2) - (2.5 + mp.log((m / (2 * mp.pi))**1.5 / n))
    s = (e - f) / t - ds0
    print(*[mp.nstr(x, 30) for x in (tm, th, f + t * ds0, e, s, p)])
)";

TEST(CowanIons, ValuesMatchTheModelWrittenOutInMpmath) {
  if (testing::MpmathPython().empty()) GTEST_SKIP() << "no python3 with mpmath";
  struct Point {
    double z, molarMass, density, temperature;  // temperature in hartree
  };
  const std::vector<Point> points = {{13, 26.9815384, 2.7, 1e-4}, {13, 26.9815384, 2.7, 3e-3},
                                     {13, 26.9815384, 2.7, 0.2},  {1, 1.008, 0.0708, 1e-5},
                                     {79, 196.96657, 19.3, 1e-2}, {79, 196.96657, 300.0, 0.5},
                                     {26, 55.845, 1e-3, 1e-3},    {6, 12.011, 3.515, 5e-3}};
  std::ostringstream input;
  for (const Point& p : points) {
    input << std::hexfloat << p.z << " " << p.molarMass << " " << p.density << " " << p.temperature
          << "\n";
  }
  const auto rows = testing::MpmathNumbers(kModel, input.str());
  ASSERT_EQ(rows.size(), points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& pt = points[i];
    SCOPED_TRACE(i);
    const long double t = static_cast<long double>(pt.temperature);
    const IonParts p =
        CowanIons(static_cast<long double>(pt.z), static_cast<long double>(pt.molarMass),
                  static_cast<long double>(pt.density), t);
    const std::vector<long double>& r = rows[i];
    EXPECT_EQ(p.solid, t < r[0]);
    EXPECT_LT(std::fabs(p.meltingTemperature / r[0] - 1), 1e-17L);
    EXPECT_LT(std::fabs(p.debyeTemperature / r[1] - 1), 1e-17L);
    const long double scale = std::fabs(r[3]) + t;
    EXPECT_LT(std::fabs(p.freeEnergy - r[2]) / scale, 1e-16L);
    EXPECT_LT(std::fabs(p.energy - r[3]) / scale, 1e-16L);
    EXPECT_LT(std::fabs(p.entropy - r[4]) / (std::fabs(r[4]) + 1), 1e-16L);
    EXPECT_LT(std::fabs(p.pressure / r[5] - 1), 1e-16L);
  }
}

TEST(CowanIons, TheColdSolidHasTheZeroPointAndTheDebyeCubeLaw) {
  const long double z = 29, a = 63.546L, rho = 8.96L;
  const IonParts cold = CowanIons(z, a, rho, 0.0L);
  const long double theta = cold.debyeTemperature;
  EXPECT_TRUE(cold.solid);
  EXPECT_EQ(cold.energy, 1.125L * theta);
  EXPECT_EQ(cold.heatCapacity, 0.0L);
  // At T = theta / 200 the Debye function is pi^4 / (5 u^3) to e^-200; the
  // thermal energy is 4e-8 of the zero point's, so it keeps 11 digits.
  const long double t = theta / 200.0L;
  const IonParts p = CowanIons(z, a, rho, t);
  const long double u = theta / t;
  EXPECT_LT(std::fabs(p.heatCapacity / (12.0L * kPi * kPi * kPi * kPi / (5.0L * u * u * u)) - 1),
            1e-15L);
  EXPECT_LT(std::fabs((p.energy - 1.125L * theta) /
                          (3.0L * kPi * kPi * kPi * kPi / 5.0L * t / (u * u * u)) -
                      1),
            1e-11L);
  // The solid at T >> theta (uranium at xi = 1000, where theta / T_m ~ 0.005):
  // C_V = 3 (1 - u^2 / 20 + u^4 / 560 - ...).
  const long double rhoU = 1000.0L * 238.02891L / (9.0L * std::pow(92.0L, 0.3L));
  const IonParts hotSolid = CowanIons(92, 238.02891L, rhoU, 0.0L);
  const long double tHot = 0.9L * hotSolid.meltingTemperature;
  const IonParts h = CowanIons(92, 238.02891L, rhoU, tHot);
  const long double uHot = h.debyeTemperature / tHot;
  ASSERT_TRUE(h.solid);
  ASSERT_LT(uHot, 0.01L);
  const long double u2 = uHot * uHot;
  EXPECT_LT(std::fabs(h.heatCapacity - 3.0L * (1.0L - u2 / 20.0L + u2 * u2 / 560.0L)), 1e-15L);
}

TEST(CowanIons, BothPhasesMeetAtTheMeltingTemperature) {
  const std::vector<State> states = {{"H", 1, 1.008L, 0.0708L, 1},
                                     {"Al", 13, 26.9815384L, 2.7L, 1},
                                     {"Au", 79, 196.96657L, 19.3L, 1},
                                     {"Au compressed", 79, 196.96657L, 500.0L, 1},
                                     {"C expanded", 6, 12.011L, 0.01L, 1}};
  for (const State& s : states) {
    SCOPED_TRACE(s.what);
    const long double tm = CowanIons(s.z, s.molarMass, s.density, 0.0L).meltingTemperature;
    const IonParts below = CowanIons(s.z, s.molarMass, s.density, tm * (1.0L - 1e-15L));
    const IonParts above = CowanIons(s.z, s.molarMass, s.density, tm);
    ASSERT_TRUE(below.solid);
    ASSERT_FALSE(above.solid);
    const long double scale = std::fabs(above.energy) + tm;
    EXPECT_LT(Relative(below.freeEnergy, above.freeEnergy, scale), 1e-13L);
    EXPECT_LT(Relative(below.energy, above.energy, scale), 1e-13L);
    EXPECT_LT(Relative(below.entropy, above.entropy, 1.0L), 1e-13L);
    EXPECT_LT(Relative(below.pressure, above.pressure, above.pressure), 1e-13L);
    // Only the heat capacity jumps: from the Debye solid's to 1/2 less.
    EXPECT_NEAR(static_cast<double>(below.heatCapacity - above.heatCapacity), 0.5, 1e-12);
  }
}

// The Sackur-Tetrode entropy per atom (kB) of the nuclei of charge z in atoms of
// molar mass A (g/mol) at a density (g/cm^3) and kT (hartree), in SI units from
// CODATA 2018.
long double SackurTetrode(long double z, long double molarMass, long double density,
                          long double kT) {
  const long double hbar = 1.054571817e-34L;                                         // J s
  const long double mass = molarMass * 1.66053906660e-27L - z * 9.1093837015e-31L;   // kg
  const long double energy = kT * 4.3597447222071e-18L;                              // J
  const long double number = density * 1e3L / (molarMass * 1e-3L) * 6.02214076e23L;  // per m^3
  const long double lambdaTerm = std::pow(mass * energy / (2.0L * kPi * hbar * hbar), 1.5L);
  return 2.5L + std::log(lambdaTerm / number);
}

TEST(CowanIons, TheHotFluidIsTheIdealGasOfAtoms) {
  const std::vector<State> states = {{"H", 1, 1.008L, 0.0708L, 1e18L},
                                     {"Al", 13, 26.9815384L, 2.7L, 1e18L},
                                     {"Fe", 26, 55.845L, 7.874L, 1e15L},
                                     {"Au", 79, 196.96657L, 19.3L, 1e18L}};
  for (const State& s : states) {
    SCOPED_TRACE(s.what);
    const long double tm = CowanIons(s.z, s.molarMass, s.density, 0.0L).meltingTemperature;
    const long double t = tm * s.temperatureOverMelting;
    const IonParts p = CowanIons(s.z, s.molarMass, s.density, t);
    const long double a = std::cbrt(1.0L / s.temperatureOverMelting);  // (T_m / T)^(1/3)
    const long double n = AtomDensity(s.density, s.molarMass);
    EXPECT_LT(std::fabs(p.energy / (1.5L * t) - 1.0L), 1.01L * a);
    EXPECT_LT(std::fabs(p.pressure / (n * t) - 1.0L), 8.0L * a);  // gamma_f < 7
    EXPECT_LT(std::fabs(p.entropy - SackurTetrode(s.z, s.molarMass, s.density, t)), 3.01L * a);
    EXPECT_LT(std::fabs(p.heatCapacity - 1.5L), 1.01L * a);
  }
}

TEST(CowanIons, TheEntropyOffsetIsTheOneWorkedOutByHand) {
  // dS0 per atom as evaluated independently (to 0.01) for H, Al, Fe and Au.
  struct Offset {
    long double z, molarMass, offset;
  };
  for (const Offset& o : std::vector<Offset>{{1, 1.008L, 2.47L},
                                             {13, 26.9815384L, -1.98L},
                                             {26, 55.845L, -2.33L},
                                             {79, 196.96657L, -2.32L}}) {
    const IonParts p = CowanIons(o.z, o.molarMass, 1.0L, 1e-3L);
    EXPECT_NEAR(static_cast<double>(p.entropyOffset), static_cast<double>(o.offset), 0.01) << o.z;
  }
}

// The fluid's C_V is C_s(u) - 3/2 + (T_m / T)^(1/3) with the quantum term: below
// zero between T_m and about theta / 3 once theta / T_m passes about 7.5, which
// happens only at low density, where theta is below 1e-3 eV. So over a
// hydrodynamic code's grid (T = 0 and 1e-3 to 1e5 eV) C_V >= 0 and E rises with T.
TEST(CowanIons, HeatCapacityIsPositiveOverATablesGrid) {
  struct Species {
    long double z, molarMass;
  };
  for (const Species& sp : std::vector<Species>{{1, 1.008L},
                                                {1, 3.01604928132L},
                                                {6, 12.011L},
                                                {13, 26.9815384L},
                                                {79, 196.96657L},
                                                {92, 238.02891L}}) {
    for (int i = 0; i <= 40; ++i) {
      const long double density = std::pow(10.0L, -6.0L + 0.25L * i);
      long double energy = CowanIons(sp.z, sp.molarMass, density, 0.0L).energy;
      for (int j = 0; j <= 40; ++j) {
        const long double t = std::pow(10.0L, -3.0L + 0.2L * j) / kHartreeEv;
        const IonParts p = CowanIons(sp.z, sp.molarMass, density, t);
        ASSERT_GT(p.heatCapacity, 0.0L) << sp.z << " " << density << " " << t;
        ASSERT_GT(p.energy, energy) << sp.z << " " << density << " " << t;
        energy = p.energy;
      }
    }
  }
  // Where theta / T_m is large (hydrogen at 0.01 g/cm^3, theta / T_m ~ 29) the
  // fluid just above T_m has C_V < 0, as the formula says.
  const IonParts h = CowanIons(1, 1.008L, 0.01L, 0.0L);
  ASSERT_GT(h.debyeTemperature / h.meltingTemperature, 20.0L);
  const IonParts above = CowanIons(1, 1.008L, 0.01L, 2.0L * h.meltingTemperature);
  EXPECT_FALSE(above.solid);
  EXPECT_LT(above.heatCapacity, 0.0L);
}

TEST(CowanIons, ArgumentsOutsideTheirRangeGiveNaN) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  struct Bad {
    long double z, molarMass, density, temperature;
  };
  for (const Bad& b : std::vector<Bad>{{0, 1, 1, 1},
                                       {13, 0, 1, 1},
                                       {13, 27, 0, 1},
                                       {13, 27, -1, 1},
                                       {13, 27, 1, -1e-30L},
                                       {13, 27, inf, 1},
                                       {13, 27, 1, inf},
                                       {nan, 27, 1, 1},
                                       {13, 27, nan, 1}}) {
    const IonParts p = CowanIons(b.z, b.molarMass, b.density, b.temperature);
    EXPECT_TRUE(std::isnan(p.freeEnergy) && std::isnan(p.pressure) && std::isnan(p.entropy))
        << b.z << " " << b.molarMass << " " << b.density << " " << b.temperature;
  }
}

}  // namespace
}  // namespace tfion
