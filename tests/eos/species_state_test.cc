// One species in its cell: the electrons' energy is measured from the cold
// free Thomas-Fermi atom, whose energy E_atom = (3/7) phi'(0) Z^(7/3) / b0
// the test forms from the published slope and checks against the library's
// own neutral atom; the electrons tend to 0 as the cold cell grows, and the
// species' parts are the cell's and the Cowan ions' as they give them.
#include "eos/species_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <tfion/ion.h>

#include "cell/cell_solver.h"
#include "cell/cell_units.h"
#include "eos/cowan_ions.h"

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

TEST(SpeciesState, AtomEnergyCoefficientIsTheFreeAtomsFromItsSlope) {
  // -phi'(0) of the neutral Thomas-Fermi atom (the published value
  // 1.588071022611375312718684509...), b0 = (1/2)(3 pi / 4)^(2/3).
  const long double slope = 1.588071022611375312718684509L;
  const long double b0 = 0.5L * std::pow(3.0L * kPi / 4.0L, 2.0L / 3.0L);
  EXPECT_NEAR(static_cast<double>(kAtomEnergyCoefficient),
              static_cast<double>(-3.0L / 7.0L * slope / b0), 1e-18);
  // The library's precise neutral atom (`tfion solve Z Z`) has the same energy.
  for (long double z : {1.0L, 13.0L, 79.0L}) {
    const IonResult atom = Solve(z, z);
    ASSERT_EQ(atom.status, Status::kOk) << atom.reason;
    EXPECT_NEAR(static_cast<double>(atom.quantities.energy.value / std::pow(z, 7.0L / 3.0L)),
                static_cast<double>(kAtomEnergyCoefficient), 1e-15);
  }
}

TEST(SpeciesState, PartsAreTheCellsAndTheIonsMeasuredFromTheFreeAtom) {
  const long double z = 26.0L, mass = 55.845L, density = 7.874L, t = 0.2L;
  const SpeciesState s = SolveSpecies(z, mass, density, t);
  ASSERT_EQ(s.status, SolveStatus::kSolved) << s.reason;
  const long double radius = CellRadiusFromDensity(density, mass);
  const CellResult cell = SolveAtomicCell(z, radius, t);
  const long double atom = kAtomEnergyCoefficient * std::pow(z, 7.0L / 3.0L);
  EXPECT_EQ(s.electron.energy, cell.energy - atom);
  EXPECT_EQ(s.electron.freeEnergy, cell.freeEnergy - atom);
  EXPECT_EQ(s.electron.entropy, cell.entropy);
  EXPECT_EQ(s.electron.pressure, cell.pressure);
  EXPECT_EQ(s.zstar, cell.zstar);
  const IonParts ions = CowanIons(z, mass, density, t);
  EXPECT_EQ(s.ion.pressure, ions.pressure);
  EXPECT_EQ(s.ion.freeEnergy, ions.freeEnergy);
  EXPECT_NEAR(static_cast<double>(s.volume),
              static_cast<double>(4.0L * kPi / 3.0L * std::pow(radius, 3.0L)),
              1e-15 * static_cast<double>(s.volume));
}

TEST(SpeciesState, ColdElectronsTendToTheFreeAtomAsTheCellGrows) {
  // E_e(R) falls towards 0 as the free atom is approached; each tenfold
  // dilution brings it closer, and far out it is a small part of |E_atom|.
  const long double z = 13.0L, mass = 26.9815385L;
  long double previous = std::numeric_limits<long double>::infinity();
  for (long double density : {2.7L, 2.7e-2L, 2.7e-4L, 2.7e-6L}) {
    const SpeciesState s = SolveSpecies(z, mass, density, 0.0L);
    ASSERT_EQ(s.status, SolveStatus::kSolved) << s.reason;
    EXPECT_GT(s.electron.energy, 0.0L);  // the Thomas-Fermi atom has no binding
    EXPECT_LT(s.electron.energy, previous);
    previous = s.electron.energy;
  }
  EXPECT_LT(previous, 1e-3L * std::fabs(kAtomEnergyCoefficient * std::pow(z, 7.0L / 3.0L)));
}

}  // namespace
}  // namespace tfion
