// The mixture's rule: each species in its own cell at the common temperature
// and pressure, the volumes adding up. One species, or one species split
// into parts, is that species alone; two species balance their pressures
// and fill the volume, and the mixture's derivatives agree with differences
// of its own pressure and energy.
#include "eos/mixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cell/cell_units.h"
#include "eos/species_state.h"

namespace tfion {
namespace {

constexpr long double kAluminium = 26.9815385L;
constexpr long double kCarbon = 12.011L;
constexpr long double kHydrogen = 1.008L;

void ExpectRelative(long double actual, long double expected, long double tolerance) {
  EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected),
              static_cast<double>(tolerance * std::fabs(expected)));
}

struct SameCase {
  long double density;      // g/cm^3
  long double temperature;  // hartree
};

const SameCase kSameCases[] = {{2.7L, 0.0L}, {2.7L, 0.05L}, {0.01L, 1.0L}, {100.0L, 10.0L}};

TEST(Mixture, OfOneSpeciesIsThatSpeciesAlone) {
  for (const SameCase& c : kSameCases) {
    SCOPED_TRACE(static_cast<double>(c.temperature));
    const SpeciesState alone = SolveSpecies(13.0L, kAluminium, c.density, c.temperature);
    ASSERT_EQ(alone.status, SolveStatus::kSolved) << alone.reason;
    const MixtureState one = SolveMixture({{13.0L, kAluminium, 1.0L}}, c.density, c.temperature);
    ASSERT_EQ(one.status, SolveStatus::kSolved) << one.reason;
    EXPECT_EQ(one.iterations, 0);
    EXPECT_EQ(one.pressure, alone.electron.pressure + alone.ion.pressure);
    EXPECT_EQ(one.electron.freeEnergy, alone.electron.freeEnergy);
    EXPECT_EQ(one.ion.energy, alone.ion.energy);
    EXPECT_EQ(one.zstar, alone.zstar);
    EXPECT_EQ(one.dPDLnRho, alone.electron.dPDLnRho + alone.ion.dPDLnRho);
    EXPECT_EQ(one.dPDT, alone.electron.dPDT + alone.ion.dPDT);
    EXPECT_EQ(one.heatCapacity, alone.electron.heatCapacity + alone.ion.heatCapacity);
  }
}

TEST(Mixture, OfOneSpeciesInTwoPartsIsThatSpeciesAlone) {
  for (const SameCase& c : kSameCases) {
    SCOPED_TRACE(static_cast<double>(c.temperature));
    const MixtureState one = SolveMixture({{13.0L, kAluminium, 1.0L}}, c.density, c.temperature);
    const MixtureState two = SolveMixture({{13.0L, kAluminium, 0.3L}, {13.0L, kAluminium, 0.7L}},
                                          c.density, c.temperature);
    ASSERT_EQ(two.status, SolveStatus::kSolved) << two.reason;
    for (long double density : two.densities) ExpectRelative(density, c.density, 1e-13L);
    ExpectRelative(two.pressure, one.pressure, 1e-13L);
    ExpectRelative(two.electron.energy, one.electron.energy, 1e-13L);
    ExpectRelative(two.ion.freeEnergy, one.ion.freeEnergy, 1e-13L);
    ExpectRelative(two.dPDLnRho, one.dPDLnRho, 1e-12L);
    ExpectRelative(two.heatCapacity + 1.0L, one.heatCapacity + 1.0L, 1e-12L);
  }
}

struct PairCase {
  long double density;      // g/cm^3
  long double temperature;  // hartree
};

// Polystyrene CH: cold, warm and hot, compressed and expanded.
const PairCase kPairCases[] = {{1.05L, 0.0L}, {1.05L, 0.1L}, {0.05L, 2.0L}, {20.0L, 5.0L}};

const std::vector<MixtureSpecies> kCH = {{6.0L, kCarbon, 0.5L}, {1.0L, kHydrogen, 0.5L}};

TEST(Mixture, OfTwoSpeciesBalancesTheirPressuresAndFillsTheVolume) {
  for (const PairCase& c : kPairCases) {
    SCOPED_TRACE(static_cast<double>(c.temperature));
    const MixtureState mixture = SolveMixture(kCH, c.density, c.temperature);
    ASSERT_EQ(mixture.status, SolveStatus::kSolved) << mixture.reason;
    ASSERT_EQ(mixture.densities.size(), 2u);
    // Each species solved on its own at its density has the mixture's pressure.
    long double volume = 0.0L, atoms = 0.0L, zstar = 0.0L;
    const long double mean = 0.5L * (kCarbon + kHydrogen);
    for (std::size_t i = 0; i < 2; ++i) {
      const SpeciesState s =
          SolveSpecies(kCH[i].z, kCH[i].molarMass, mixture.densities[i], c.temperature);
      ASSERT_EQ(s.status, SolveStatus::kSolved) << s.reason;
      ExpectRelative(s.electron.pressure + s.ion.pressure, mixture.pressure, 1e-12L);
      volume += kCH[i].fraction * kCH[i].molarMass / mean / mixture.densities[i];
      atoms += kCH[i].fraction * s.electron.energy;
      zstar += kCH[i].fraction * s.zstar;
    }
    ExpectRelative(volume, 1.0L / c.density, 1e-13L);  // sum x_i / rho_i = 1 / rho
    ExpectRelative(mixture.electron.energy, atoms, 1e-13L);
    ExpectRelative(mixture.zstar, zstar, 1e-13L);
    // Hydrogen, the lighter and less charged, is not at carbon's density.
    EXPECT_GT(std::fabs(std::log(mixture.densities[0] / mixture.densities[1])), 0.01L);
  }
}

// Richardson's extrapolation of central differences at h and h/2.
template <typename F>
long double Slope(F f, long double x, long double h) {
  const long double wide = (f(x + h) - f(x - h)) / (2.0L * h);
  const long double narrow = (f(x + h / 2.0L) - f(x - h / 2.0L)) / h;
  return (4.0L * narrow - wide) / 3.0L;
}

TEST(Mixture, DerivativesAreThoseOfTheBalancedMixture) {
  for (const PairCase& c : kPairCases) {
    if (c.temperature == 0.0L) continue;
    SCOPED_TRACE(static_cast<double>(c.temperature));
    const MixtureState m = SolveMixture(kCH, c.density, c.temperature);
    ASSERT_EQ(m.status, SolveStatus::kSolved) << m.reason;
    auto at = [&](long double density, long double t) { return SolveMixture(kCH, density, t); };
    const long double lnRho = std::log(c.density);
    const long double dPdLnRho =
        Slope([&](long double l) { return at(std::exp(l), c.temperature).pressure; }, lnRho, 1e-3L);
    const long double hT = 1e-3L * c.temperature;
    const long double dPdT =
        Slope([&](long double t) { return at(c.density, t).pressure; }, c.temperature, hT);
    const long double cv = Slope(
        [&](long double t) {
          const MixtureState s = at(c.density, t);
          return s.electron.energy + s.ion.energy;
        },
        c.temperature, hT);
    ExpectRelative(m.dPDLnRho, dPdLnRho, 1e-7L);
    ExpectRelative(m.dPDT, dPdT, 1e-7L);
    ExpectRelative(m.heatCapacity, cv, 1e-7L);
  }
}

}  // namespace
}  // namespace tfion
