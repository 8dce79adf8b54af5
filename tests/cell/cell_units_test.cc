// The cell's units against the same formulas in mpmath at 40 digits: the
// radius from the density (a cube root of CODATA quotients) and the GPa in
// one hartree per cubic bohr.
#include "cell/cell_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "support/mpmath_script.h"

namespace tfion {
namespace {

constexpr const char* kReference = R"(
import sys, mpmath as mp
mp.mp.dps = 40
bohr, avogadro = mp.mpf('0.529177210903e-8'), mp.mpf('6.02214076e23')
hartree = mp.mpf('27.211386245988') * mp.mpf('1.602176634e-19')
print(mp.nstr(hartree / (bohr / 100) ** 3 / 10 ** 9, 30))
for line in sys.stdin:
    rho, a = [mp.mpf(float.fromhex(v)) for v in line.split()]
    print(mp.nstr(mp.cbrt(3 * a / (4 * mp.pi * rho * avogadro)) / bohr, 30))
)";

struct Matter {
  double density;    // g/cm^3
  double molarMass;  // g/mol
};

TEST(CellUnits, RadiusAndPressureUnitMatchMpmath) {
  if (testing::MpmathPython().empty()) GTEST_SKIP() << "no python3 with mpmath";
  const std::vector<Matter> cases = {
      {1e-4, 1.008}, {2.7, 26.9815385}, {19.3, 196.96657}, {1e4, 238.02891}, {1000.0, 196.96657}};
  std::ostringstream input;
  for (const Matter& m : cases) input << std::hexfloat << m.density << " " << m.molarMass << "\n";
  const auto rows = testing::MpmathNumbers(kReference, input.str());
  ASSERT_EQ(rows.size(), cases.size() + 1);
  EXPECT_LT(std::fabs(GpaPerAtomicPressure() / rows[0][0] - 1.0L), 1e-18L);
  EXPECT_NEAR(static_cast<double>(GpaPerAtomicPressure()), 29421.015697, 1e-6);
  for (size_t i = 0; i < cases.size(); ++i) {
    const long double density = static_cast<long double>(cases[i].density);
    const long double molarMass = static_cast<long double>(cases[i].molarMass);
    const long double radius = CellRadiusFromDensity(density, molarMass);
    EXPECT_LT(std::fabs(radius / rows[i + 1][0] - 1.0L), 1e-18L) << cases[i].density;
    EXPECT_LT(std::fabs(DensityFromCellRadius(radius, molarMass) / density - 1.0L), 1e-18L);
  }
}

TEST(CellUnits, AluminiumAtSolidDensityHasTheKnownWignerSeitzRadius) {
  // r_s of aluminium is about 2.99 bohr.
  EXPECT_NEAR(static_cast<double>(CellRadiusFromDensity(2.7L, 26.9815385L)), 2.99, 0.01);
}

}  // namespace
}  // namespace tfion
