// The Cowan ions against thermodynamics and their limits: P, S, E, C_V and the
// pressure's derivatives against differences of the model's own F and P, the
// Debye solid's limits, the continuity of both phases at T_m, and the ideal
// gas (with the Sackur-Tetrode entropy in SI units here) as T grows.
#include "eos/cowan_ions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cell/cell_units.h"
#include "support/five_point.h"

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

// The Sackur-Tetrode entropy per atom (kB) of atoms of molar mass A (g/mol) at a
// density (g/cm^3) and kT (hartree), in SI units from CODATA 2018.
long double SackurTetrode(long double molarMass, long double density, long double kT) {
  const long double hbar = 1.054571817e-34L;                                         // J s
  const long double mass = molarMass * 1.66053906660e-27L;                           // kg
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
    EXPECT_LT(std::fabs(p.entropy - SackurTetrode(s.molarMass, s.density, t)), 3.01L * a);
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

TEST(CowanIons, ArgumentsOutsideTheirRangeGiveNaN) {
  const long double inf = INFINITY;
  const long double nan = NAN;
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
