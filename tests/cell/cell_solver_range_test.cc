// The cell over the whole range it is meant for: Z from 1 to 120, densities
// from 1e-4 to 1e4 g/cm3 and T = 0 and 0.01 eV to 1e5 eV, a state at every
// decade. Each must be solved with an error estimate of at most 1e-12
// relative at T > 0 and 1e-15 at T = 0 (mu against max(|mu|, T), E and F
// against the sum of the magnitudes of their terms). scripts/cell_range.sh
// sweeps the same range on a 41 x 41 grid through the command.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "cell/cell_solver.h"
#include "cell/cell_units.h"

namespace tfion {
namespace {

struct Element {
  long double z, molarMass;
};

// The elements' usual molar masses; element 120 has none measured, and 300
// is about what its isotopes would weigh.
constexpr Element kElements[] = {{1, 1.008L},       {2, 4.002602L},   {6, 12.011L},
                                 {13, 26.9815385L}, {26, 55.845L},    {47, 107.8682L},
                                 {79, 196.96657L},  {92, 238.02891L}, {120, 300.0L}};

// Each estimated error relative to its quantity, as the solver's largest is made.
std::string Errors(const CellResult& r) {
  const long double energyScale = r.kineticEnergy + std::fabs(r.potentialEnergy);
  char text[256];
  std::snprintf(
      text, sizeof text, "mu %.2Le, Z* %.2Le, P %.2Le, E %.2Le, F %.2Le, S %.2Le, electrons %.2Le",
      r.error.mu / std::fmax(std::fabs(r.mu), r.temperature), r.error.zstar / r.zstar,
      r.error.pressure / r.pressure, r.error.energy / energyScale,
      r.error.freeEnergy / (energyScale + r.temperature * r.entropy),
      r.entropy > 0.0L ? r.error.entropy / r.entropy : 0.0L, r.error.electrons / r.electrons);
  return text;
}

// A line of `failures` for a state that is refused or passes its bound.
void Check(const Element& element, long double density, long double temperatureEv,
           std::string* failures) {
  const long double radius = CellRadiusFromDensity(density, element.molarMass);
  const CellResult r = SolveAtomicCell(element.z, radius, temperatureEv / kHartreeEv);
  const long double bound = temperatureEv > 0.0L ? 1e-12L : 1e-15L;
  if (r.status == SolveStatus::kSolved && r.relativeError <= bound) return;
  char state[128];
  std::snprintf(state, sizeof state, "Z %Lg, %.17Lg g/cm3, %.17Lg eV: ", element.z, density,
                temperatureEv);
  *failures += state + (r.status == SolveStatus::kSolved ? Errors(r) : r.reason) + "\n";
}

TEST(CellSolverRange, EveryStateIsSolvedWithinItsBound) {
  std::string failures;
  for (const Element& element : kElements) {
    for (int d = -4; d <= 4; ++d) {
      for (int t = -3; t <= 5; ++t) {
        Check(element, std::pow(10.0L, static_cast<long double>(d)),
              t < -2 ? 0.0L : std::pow(10.0L, static_cast<long double>(t)), &failures);
      }
    }
  }
  EXPECT_EQ(failures, "");
}

// States of the 41 x 41 sweep whose estimate once passed 1e-12 (up to
// 2.7e-12, with true errors below 4e-16): the search's last shot did not
// choose its steps on the integrals, so its quantities strayed from the
// check shot's by more than either's error.
TEST(CellSolverRange, TheSweepsHardestStatesAreWithinTheirBound) {
  struct State {
    long double z, molarMass, density, temperatureEv;
  } states[] = {
      {6, 12.011L, 0.063095734448019325L, 237.13737056616553L},
      {47, 107.8682L, 25.118864315095801L, 44668.359215096312L},
      {79, 196.96657L, 0.0015848931924611135L, 13335.21432163324L},
      {79, 196.96657L, 1.0L, 29853.826189179596L},
      {92, 238.02891L, 0.63095734448019325L, 2.8183829312644538L},
      {92, 238.02891L, 2.5118864315095801L, 47.315125896148048L},
      {120, 300.0L, 0.001L, 66834.391756861461L},
      {120, 300.0L, 1000.0L, 44668.359215096312L},
  };
  std::string failures;
  for (const State& s : states) Check({s.z, s.molarMass}, s.density, s.temperatureEv, &failures);
  EXPECT_EQ(failures, "");
}

}  // namespace
}  // namespace tfion
