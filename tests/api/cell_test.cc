// The public cell against the cell solver it wraps: the same numbers to the
// last bit, the radius from the density by the cell's own volume law, the
// pressure in GPa by the CODATA conversion, More's fit beside Z*, NaN where
// a value does not apply; bad input and a state the solver cannot reach
// come back as a status and a reason.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include <tfion/cell.h>

#include "cell/cell_solver.h"
#include "cell/more_fit.h"
#include "support/same_bits.h"

namespace tfion {
namespace {

using testing::SameBits;

constexpr long double kAluminium = 26.9815385L;
constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// |a / b - 1|, in extended precision.
long double Off(long double a, long double b) { return std::fabs(a / b - 1); }

// (4 pi / 3) R^3 = A / (rho N_A), R in bohr, from the CODATA bohr radius.
long double RadiusOf(long double density, long double molarMass) {
  const long double volumeCm3 = molarMass / (density * 6.02214076e23L);
  const long double radiusCm =
      std::cbrt(volumeCm3 * 3.0L / (4.0L * std::numbers::pi_v<long double>));
  return radiusCm / 0.529177210903e-8L;
}

TEST(ApiCell, GivesTheSolversNumbersInTheInterfacesUnits) {
  const CellState state = SolveCell(CellOfDensity(13, 2.7L, kAluminium, 10));
  ASSERT_EQ(state.status, Status::kOk) << state.reason;
  EXPECT_EQ(state.reason, "");
  EXPECT_LT(Off(state.radius, RadiusOf(2.7L, kAluminium)), 1e-17L);
  EXPECT_TRUE(SameBits(state.temperature, 10.0L / 27.211386245988L));
  const CellResult own = SolveAtomicCell(13.0L, state.radius, state.temperature);
  ASSERT_EQ(own.status, SolveStatus::kSolved);
  const struct {
    const char* name;
    long double api, own;
  } pairs[] = {
      {"x0", state.x0, own.x0},
      {"b", state.lengthScale, own.lengthScale},
      {"mu", state.mu.value, own.mu},
      {"mu error", state.mu.error, own.error.mu},
      {"Z*", state.zstar.value, own.zstar},
      {"Z* error", state.zstar.error, own.error.zstar},
      {"P", state.pressure.value, own.pressure},
      {"E", state.energy.value, own.energy},
      {"E error", state.energy.error, own.error.energy},
      {"F", state.freeEnergy.value, own.freeEnergy},
      {"S", state.entropy.value, own.entropy},
      {"S error", state.entropy.error, own.error.entropy},
      {"electrons", state.electrons.value, own.electrons},
      {"kinetic", state.kineticEnergy, own.kineticEnergy},
      {"potential", state.potentialEnergy, own.potentialEnergy},
      {"relative error", state.relativeError, own.relativeError},
      {"fit", state.zstarMoreFit, MoreIonization(13, 2.7L, kAluminium, 10)},
  };
  for (const auto& pair : pairs) EXPECT_TRUE(SameBits(pair.api, pair.own)) << pair.name;
  // 1 hartree / bohr^3 = 27.211386245988 eV / (5.29177210903e-11 m)^3, 1 eV = 1.602176634e-19 J.
  const long double gpa =
      27.211386245988L * 1.602176634e-19L / std::pow(5.29177210903e-11L, 3.0L) * 1e-9L;
  EXPECT_LT(Off(state.pressureGpa.value, state.pressure.value * gpa), 1e-15L);
  EXPECT_LT(Off(state.pressureGpa.error, state.pressure.error * gpa), 1e-15L);
  EXPECT_EQ(state.shots, own.shots);
  for (const Estimate& e : {state.mu, state.zstar, state.pressure, state.pressureGpa, state.energy,
                            state.freeEnergy, state.entropy, state.electrons}) {
    EXPECT_EQ(e.bound, ErrorBound::kAbsolute);
  }
  // What was asked, echoed.
  EXPECT_EQ(state.z, 13.0L);
  EXPECT_EQ(state.size, CellSize::kDensity);
  EXPECT_EQ(state.density, 2.7L);
  EXPECT_EQ(state.molarMass, kAluminium);
  EXPECT_EQ(state.temperatureEv, 10.0L);
}

TEST(ApiCell, ARadiusTakesAMolarMassForItsDensityAndFit) {
  const long double radius = RadiusOf(2.7L, kAluminium);
  const CellState alone = SolveCell(CellOfRadius(13, radius, 0));
  ASSERT_EQ(alone.status, Status::kOk) << alone.reason;
  EXPECT_TRUE(std::isnan(alone.molarMass));
  EXPECT_TRUE(std::isnan(alone.density));
  EXPECT_TRUE(std::isnan(alone.zstarMoreFit));
  EXPECT_EQ(alone.size, CellSize::kRadius);
  EXPECT_TRUE(SameBits(alone.radius, radius));
  EXPECT_EQ(MoreFit(CellOfRadius(13, radius, 0)).status, Status::kBadInput);

  const CellState massed = SolveCell(CellOfRadius(13, radius, 0, kAluminium));
  ASSERT_EQ(massed.status, Status::kOk);
  EXPECT_LT(Off(massed.density, 2.7L), 1e-17L);
  EXPECT_TRUE(SameBits(massed.zstar.value, alone.zstar.value));
  const MoreFitResult fit = MoreFit(CellOfRadius(13, radius, 0, kAluminium));
  ASSERT_EQ(fit.status, Status::kOk);
  EXPECT_TRUE(SameBits(fit.zstar, massed.zstarMoreFit));
  EXPECT_LT(Off(fit.zstar, MoreIonization(13, 2.7L, kAluminium, 0)), 1e-17L);
}

TEST(ApiCell, RefusesBadInputWithItsReason) {
  CellRequest both = CellOfDensity(13, 2.7L, kAluminium, 1);
  both.radius = 3;
  CellRequest densityOnRadius = CellOfRadius(13, 3, 1);
  densityOnRadius.density = 2.7L;
  CellRequest noMass = CellOfDensity(13, 2.7L, kAluminium, 1);
  noMass.molarMass.reset();
  CellRequest noSize;
  noSize.z = 13;
  const struct {
    CellRequest input;
    const char* reason;
  } cases[] = {
      {CellOfDensity(0, 2.7L, kAluminium, 1), "Z must be greater than 0"},
      {CellOfDensity(-13, 2.7L, kAluminium, 1), "Z must be greater than 0"},
      {CellOfDensity(kNaN, 2.7L, kAluminium, 1), "Z must be a finite number"},
      {CellOfDensity(kInf, 2.7L, kAluminium, 1), "Z must be a finite number"},
      {CellOfDensity(13, 0, kAluminium, 1), "the density must be greater than 0"},
      {CellOfDensity(13, -2.7L, kAluminium, 1), "the density must be greater than 0"},
      {CellOfDensity(13, kInf, kAluminium, 1), "the density must be a finite number"},
      {CellOfDensity(13, 2.7L, 0, 1), "the molar mass must be greater than 0"},
      {CellOfDensity(13, 2.7L, kNaN, 1), "the molar mass must be a finite number"},
      {CellOfDensity(13, 2.7L, kAluminium, -1), "the temperature must not be below 0"},
      {CellOfDensity(13, 2.7L, kAluminium, kNaN), "the temperature must be a finite number"},
      {CellOfDensity(13, 2.7L, kAluminium, kInf), "the temperature must be a finite number"},
      {CellOfRadius(13, 0, 1), "the radius must be greater than 0"},
      {CellOfRadius(13, -kInf, 1), "the radius must be a finite number"},
      {CellOfRadius(13, 3, 1, -5), "the molar mass must be greater than 0"},
      {both, "give the cell's size once: density or radius, not both"},
      {densityOnRadius, "give the cell's size once: density or radius, not both"},
      {noMass, "density needs mass, the molar mass in g/mol"},
      {noSize, "missing the cell's size: density with mass, or radius"},
  };
  for (const auto& c : cases) {
    const InputCheck check = CheckCell(c.input);
    EXPECT_EQ(check.status, Status::kBadInput) << c.reason;
    EXPECT_EQ(check.reason, c.reason);
    const CellState state = SolveCell(c.input);
    EXPECT_EQ(state.status, Status::kBadInput) << c.reason;
    EXPECT_EQ(state.reason, c.reason);
    EXPECT_EQ(MoreFit(c.input).reason, c.reason);
  }
  EXPECT_EQ(CheckCell(CellOfRadius(13, 3, 0)).status, Status::kOk);
}

TEST(ApiCell, ATemperatureOfMinusZeroIsTheColdCellWithAnUnsignedTemperature) {
  const CellState cold = SolveCell(CellOfRadius(13, 3, 0));
  const CellState minus = SolveCell(CellOfRadius(13, 3, -0.0L));
  ASSERT_EQ(minus.status, Status::kOk) << minus.reason;
  EXPECT_FALSE(std::signbit(minus.temperatureEv));
  EXPECT_FALSE(std::signbit(minus.temperature));
  EXPECT_EQ(minus.mu.value, cold.mu.value);
  EXPECT_EQ(minus.zstar.value, cold.zstar.value);
}

TEST(ApiCell, ReadsANumberAsTypedAndNamesItWhenItIsRefused) {
  const struct {
    const char* text;
    long double value;  // when read
    const char* reason;
  } cases[] = {
      {"2.7", 2.7L, ""},
      {" 1e-4\t", 1e-4L, ""},
      {"-3", -3, ""},  // read; CheckCell refuses it
      {"inf", kInf, ""},
      {"-1e-5000", 0.0L, ""},  // the zero, which has no sign
      {"-0", 0.0L, ""},
      {"x", 0, "the density is not a number: 'x'"},
      {"2,7", 0, "the density is not a number: '2,7'"},
      {"", 0, "the density is not a number: ''"},
      {"1e-5000", 0,
       "the density is too small: 1e-5000 rounds to 0 (the smallest extended number is about "
       "3.6e-4951)"},
  };
  // A long number is echoed cut after 40 characters.
  const std::string tiny = "0." + std::string(100, '0') + "1e-5000";
  long double read = 99;
  EXPECT_EQ(ReadCellNumber("the density", tiny, &read).reason,
            "the density is too small: 0." + std::string(38, '0') +
                "... rounds to 0 (the smallest extended number is about 3.6e-4951)");
  for (const auto& c : cases) {
    long double value = 99;
    const InputCheck check = ReadCellNumber("the density", c.text, &value);
    EXPECT_EQ(check.reason, c.reason) << c.text;
    EXPECT_EQ(check.status, c.reason[0] == '\0' ? Status::kOk : Status::kBadInput) << c.text;
    EXPECT_TRUE(SameBits(value, c.reason[0] == '\0' ? c.value : 99)) << c.text;
  }
}

TEST(ApiCell, AStateTheMethodDoesNotCoverIsOutOfRangeBeforeAnyWork) {
  // A density of 1e4000 g/cm^3 makes x0 about 1e-1334, far below the range.
  for (const CellRequest& cell :
       {CellOfDensity(13, 1e4000L, kAluminium, 1), CellOfRadius(13, 1e30L, 0)}) {
    const CellState state = SolveCell(cell);
    EXPECT_EQ(state.status, Status::kOutOfRange) << state.reason;
    EXPECT_FALSE(state.reason.empty());
    EXPECT_EQ(state.shots, 0);
    const InputCheck check = CheckCell(cell);
    EXPECT_EQ(check.status, Status::kOutOfRange);
    EXPECT_EQ(check.reason, state.reason);
  }
  // More's fit is a formula: the method's range does not bound it.
  EXPECT_EQ(MoreFit(CellOfDensity(13, 1e4000L, kAluminium, 1)).status, Status::kOk);
}

TEST(ApiCell, AStateBeyondTheExtendedRangeHasNoSolution) {
  // x0 = R Z^(1/3) / 0.8853 = 1.13 is in the range, but E ~ Z^2 / b = 1e7000
  // hartree is not an extended number.
  const CellState state = SolveCell(CellOfRadius(1e3000L, 1e-1000L, 1));
  EXPECT_EQ(state.status, Status::kOverflow);
  EXPECT_FALSE(state.reason.empty());
}

}  // namespace
}  // namespace tfion
