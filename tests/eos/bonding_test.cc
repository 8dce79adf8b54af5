// The bonding term: the fit reaches P = 0 and the bulk modulus at rho0 with the
// rest of the model's pressure and modulus, its b and E0 match the ones worked
// out by hand for seven elements, its pressure and modulus are the
// derivatives of its energy, and a model too soft for a fit is refused.
#include "eos/bonding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "cell/cell_solver.h"
#include "cell/cell_units.h"
#include "eos/cowan_ions.h"
#include "eos/element_data.h"
#include "support/five_point.h"

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
// 1 hartree per atom in MJ/kg times the molar mass in g/mol.
constexpr long double kMjKgPerHartreeMol = 2625.4996394798L;

struct Case {
  const char* what;
  long double density, molarMass;                      // g/cm^3, g/mol
  long double coldPressure, coldModulus, bulkModulus;  // GPa
  long double b, e0;  // the expected exponent and E0 (MJ/kg), worked out by hand
};

// The cold Thomas-Fermi pressures and moduli at rho0 and the fits' constants
// as computed independently (b = 3 (B_c - B0) / P_c - 2, E0 = 3 P_c / (b rho0)).
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"C", 3.515L, 12.011L, 489.41L, 1060.47L, 443, 1.785L, 234},
      {"Be", 1.848L, 9.0121831L, 141.08L, 304.86L, 130, 1.718L, 133},
      {"Al", 2.7L, 26.9815384L, 95.187L, 228.65L, 76, 2.811L, 37.6L},
      {"Fe", 7.874L, 55.845L, 410.32L, 1004.44L, 170, 4.101L, 38.1L},
      {"Cu", 8.96L, 63.546L, 451.65L, 1112.03L, 140, 4.457L, 33.9L},
      {"W", 19.3L, 183.84L, 448.32L, 1173.89L, 310, 3.781L, 18.4L},
      {"Au", 19.3L, 196.96657L, 391.72L, 1032.11L, 180, 4.526L, 13.5L},
  };
  return cases;
}

TEST(Bonding, TheFitBalancesThePressureAndReachesTheModulus) {
  const long double gpa = GpaPerAtomicPressure();
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    const BondingFit fit = FitBonding(c.density, c.molarMass, c.coldPressure / gpa,
                                      c.coldModulus / gpa, c.bulkModulus / gpa);
    ASSERT_EQ(fit.status, SolveStatus::kSolved) << fit.reason;
    EXPECT_NEAR(static_cast<double>(fit.b), static_cast<double>(c.b), 1e-3);
    const long double e0MjKg = fit.e0 * kMjKgPerHartreeMol / c.molarMass;
    EXPECT_NEAR(static_cast<double>(e0MjKg / c.e0), 1.0, 4e-3);  // E0 given to 3 digits
    const BondingParts at = BondingTerm(fit, c.density);
    EXPECT_LT(std::fabs(at.pressure * gpa + c.coldPressure) / c.coldPressure, 1e-17L);
    EXPECT_LT(std::fabs(at.dPDLnRho * gpa + c.coldModulus - c.bulkModulus) / c.bulkModulus, 1e-16L);
    EXPECT_LT(std::fabs(at.energy + fit.e0) / fit.e0, 1e-18L);
  }
}

TEST(Bonding, PressureAndModulusAreTheEnergysDerivatives) {
  const long double gpa = GpaPerAtomicPressure();
  const Case& al = Cases()[2];
  const BondingFit fit = FitBonding(al.density, al.molarMass, al.coldPressure / gpa,
                                    al.coldModulus / gpa, al.bulkModulus / gpa);
  ASSERT_EQ(fit.status, SolveStatus::kSolved);
  for (long double ratio : {0.01L, 0.3L, 1.0L, 2.5L, 40.0L}) {  // rho / rho0
    SCOPED_TRACE(static_cast<double>(ratio));
    const long double lnRho = std::log(ratio * al.density);
    const long double radius = CellRadiusFromDensity(std::exp(lnRho), al.molarMass);
    const long double n = 1.0L / (4.0L * kPi / 3.0L * radius * radius * radius);
    auto energy = [&](long double x) { return BondingTerm(fit, std::exp(x)).energy; };
    auto pressure = [&](long double x) { return BondingTerm(fit, std::exp(x)).pressure; };
    const BondingParts p = BondingTerm(fit, std::exp(lnRho));
    // P = -dE/dV = n dE/d ln rho.
    const long double dE = testing::FivePointDerivative(energy, lnRho, 1e-3L);
    const long double dP = testing::FivePointDerivative(pressure, lnRho, 1e-3L);
    EXPECT_LT(std::fabs(n * dE / p.pressure - 1.0L), 1e-10L);
    EXPECT_LT(std::fabs(dP / p.dPDLnRho - 1.0L), 1e-10L);
    EXPECT_LT(p.pressure, 0.0L);
  }
  // Far apart the atoms no longer bond.
  EXPECT_LT(std::fabs(BondingTerm(fit, al.density * 1e-6L).energy), fit.e0 * 1e-40L);
}

// With the cold cell's pressure and the ions' zero point (the modulus by a
// central difference), every element with a built-in rho0 and B0 gets a fit.
TEST(Bonding, EveryElementWithAModulusHasAFit) {
  int fitted = 0;
  for (int z = 1; z <= 92; ++z) {
    const ElementData* e = ElementByNumber(z);
    if (std::isnan(e->density) || std::isnan(e->bulkModulus)) continue;
    auto cold = [&](long double lnRho) {
      const long double rho = std::exp(lnRho);
      const CellResult cell = SolveAtomicCell(e->z, CellRadiusFromDensity(rho, e->molarMass), 0.0L);
      return cell.pressure + CowanIons(e->z, e->molarMass, rho, 0.0L).pressure;
    };
    const long double lnRho0 = std::log(e->density);
    const long double h = 1e-4L;
    const long double modulus = (cold(lnRho0 + h) - cold(lnRho0 - h)) / (2.0L * h);
    const BondingFit fit = FitBonding(e->density, e->molarMass, cold(lnRho0), modulus,
                                      e->bulkModulus / GpaPerAtomicPressure());
    EXPECT_EQ(fit.status, SolveStatus::kSolved) << e->symbol << ": " << fit.reason;
    EXPECT_GT(fit.b, 0.5L) << e->symbol;
    ++fitted;
  }
  EXPECT_GE(fitted, 70);
}

TEST(Bonding, AModelNoStifferThanTheMaterialIsRefused) {
  struct Refusal {
    const char* what;
    long double density, molarMass, coldPressure, coldModulus, bulkModulus;
  };
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const std::vector<Refusal> refusals = {
      {"b = 0: B_c - B0 = 2 P_c / 3", 2.7L, 27, 3, 78, 76},
      {"b < 0: softer than the material", 2.7L, 27, 95, 70, 76},
      {"no pressure to balance", 2.7L, 27, 0, 228, 76},
      {"tension", 2.7L, 27, -5, 228, 76},
      {"no density", 0, 27, 95, 228, 76},
      {"no mass", 2.7L, -1, 95, 228, 76},
      {"no modulus", 2.7L, 27, 95, 228, 0},
      {"NaN pressure", 2.7L, 27, nan, 228, 76},
      {"infinite modulus", 2.7L, 27, 95, std::numeric_limits<long double>::infinity(), 76},
  };
  for (const Refusal& r : refusals) {
    const BondingFit fit =
        FitBonding(r.density, r.molarMass, r.coldPressure, r.coldModulus, r.bulkModulus);
    EXPECT_EQ(fit.status, SolveStatus::kBadInput) << r.what;
    EXPECT_FALSE(fit.reason.empty()) << r.what;
    EXPECT_EQ(fit.reason.find('\n'), std::string::npos) << r.what;
    const BondingParts none = BondingTerm(fit, 2.7L);
    EXPECT_EQ(none.energy, 0.0L) << r.what;
    EXPECT_EQ(none.pressure, 0.0L) << r.what;
  }
}

}  // namespace
}  // namespace tfion
