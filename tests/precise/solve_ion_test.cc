// The solved ion against what the equation itself says: the two integral
// identities, the q -> 1 law of the boundary radius, the published slope of
// the neutral atom, and the accuracy target over the whole range of q and Z.
#include "precise/solve_ion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

long double Relative(long double value, long double expected) {
  return std::fabs(value - expected) / std::fabs(expected);
}

// Degrees of ionisation across the range, denser towards both ends.
std::vector<long double> QGrid() {
  return {0.001L, 0.002L, 0.005L, 0.01L, 0.02L, 0.05L, 0.1L,  0.2L,   0.3L,   0.4L,  0.5L,
          0.6L,   0.7L,   0.8L,   0.9L,  0.95L, 0.98L, 0.99L, 0.995L, 0.998L, 0.999L};
}

std::vector<long double> ZGrid() { return {1.0L, 7.5L, 26.0L, 92.0L, 120.0L}; }

IonQuantities Solved(long double z, long double n) {
  const IonSolution solution = SolveIon(z, n);
  EXPECT_EQ(solution.status, SolveStatus::kSolved) << "Z=" << z << " N=" << n;
  return solution.quantities;
}

TEST(SolveIon, IntegralIdentitiesHoldToTheLastDigitsOverTheWholeRange) {
  for (long double z : ZGrid()) {
    for (long double q : QGrid()) {
      const long double n = z * (1.0L - q);
      const IonQuantities ion = Solved(z, n);
      SCOPED_TRACE(::testing::Message() << "Z=" << z << " q=" << q);
      // The integral of phi^(3/2) x^(1/2) is 1 - q (= N / Z): the electron count.
      EXPECT_LT(Relative(ion.countIntegral, n / z), 1e-17L);
      EXPECT_LT(Relative(ion.electrons, n), 1e-17L);
      // The integral of (phi x)^(3/2) is 2 times that of phi - q (1 - x / x0)
      // (= 2 integral phi - q x0, without the cancellation).
      EXPECT_LT(Relative(ion.radiusIntegral, 2.0L * ion.areaIntegral), 1e-17L);
    }
  }
}

TEST(SolveIon, NeutralAtomsHoldTheIdentitiesToo) {
  for (long double z : ZGrid()) {
    const IonQuantities ion = Solved(z, z);
    EXPECT_TRUE(ion.neutral);
    EXPECT_TRUE(std::isinf(ion.x0));
    EXPECT_TRUE(std::isinf(ion.r0));
    EXPECT_EQ(ion.ef, 0.0L);
    EXPECT_LT(Relative(ion.countIntegral, 1.0L), 1e-17L);
    EXPECT_LT(Relative(ion.electrons, z), 1e-17L);
    EXPECT_LT(Relative(ion.radiusIntegral, 2.0L * ion.areaIntegral), 1e-17L);
  }
}

TEST(SolveIon, NeutralSlopeAgreesWithThePublishedValueToSeventeenDigits) {
  // -phi'(0) of the neutral atom, published to 27 digits.
  const long double published = 1.588071022611375312718684509L;
  for (long double z : ZGrid()) {
    const IonQuantities ion = Solved(z, z);
    EXPECT_LT(Relative(ion.slope0, published), 1e-17L) << "Z=" << z;
    EXPECT_LE(std::fabs(ion.slope0 - published), ion.error.slope0 * published);
    // E = -(3/7) (-phi'(0)) Z^(7/3) / C = -0.7687... Z^(7/3).
    const long double z73 = std::pow(z, 7.0L / 3.0L);
    EXPECT_NEAR(static_cast<double>(ion.energy / z73), -0.76874512, 1e-8);
  }
}

TEST(SolveIon, IonsApproachTheNeutralSlopeAsQFalls) {
  const long double published = 1.588071022611375312718684509L;
  long double previous = HUGE_VALL;
  for (long double q : {0.1L, 0.01L, 0.001L, 0.0001L, 0.00001L}) {
    const IonQuantities ion = Solved(1.0L, 1.0L - q);
    const long double gap = ion.slope0 - published;
    EXPECT_GT(gap, 0.0L) << q;
    EXPECT_LT(gap, previous) << q;
    previous = gap;
  }
  EXPECT_LT(previous, 1e-9L);
}

TEST(SolveIon, BoundaryRadiusFollowsTheLawNearFullIonisation) {
  // x0 -> (16 (1 - q) / pi)^(2/3) as q -> 1; the relative gap shrinks like 1 - q.
  for (long double oneMinusQ : {1e-3L, 1e-4L, 1e-5L, 1e-6L, 1e-8L}) {
    const IonQuantities ion = Solved(1.0L, oneMinusQ);
    const long double law = std::pow(16.0L * oneMinusQ / kPi, 2.0L / 3.0L);
    const long double gap = ion.x0 / law - 1.0L;
    EXPECT_GT(gap, 0.0L) << oneMinusQ;
    EXPECT_LT(gap, oneMinusQ) << oneMinusQ;
    EXPECT_GT(gap, 0.5L * oneMinusQ) << oneMinusQ;
  }
}

TEST(SolveIon, ErrorEstimatesMeetTheSixteenDigitTargetOverTheRange) {
  for (long double z : ZGrid()) {
    for (long double q : QGrid()) {
      const IonQuantities ion = Solved(z, z * (1.0L - q));
      SCOPED_TRACE(::testing::Message() << "Z=" << z << " q=" << q);
      EXPECT_LT(ion.error.x0, 1e-16L);
      EXPECT_LT(ion.error.slope0, 1e-16L);
      EXPECT_LT(ion.error.electrons, 1e-16L);
      EXPECT_LT(ion.error.meanRadius, 1e-16L);
      EXPECT_LT(ion.error.energy, 1e-16L);
      EXPECT_LE(ion.shots, 6);
    }
  }
}

TEST(SolveIon, PhysicalQuantitiesFollowFromTheReducedOnes) {
  const IonQuantities ion = Solved(26.0L, 20.0L);
  const long double c = 0.5L * std::cbrt(0.75L * kPi * 0.75L * kPi);
  EXPECT_NEAR(static_cast<double>(c), 0.8853413770, 1e-10);
  EXPECT_LT(Relative(ion.q, 6.0L / 26.0L), 1e-18L);
  EXPECT_LT(Relative(ion.b, c / std::cbrt(26.0L)), 1e-18L);
  EXPECT_LT(Relative(ion.r0, ion.b * ion.x0), 1e-18L);
  EXPECT_LT(Relative(ion.ef, -6.0L / ion.r0), 1e-18L);
  // The energy term is -phi'(0) - q^2 / x0, formed without the difference.
  EXPECT_LT(Relative(ion.energyTerm, ion.slope0 - ion.q * ion.q / ion.x0), 1e-17L);
}

TEST(SolveIon, RefusesWhatTheModelDoesNotHave) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const struct {
    long double z, n;
  } cases[] = {{0.0L, 0.0L}, {-1.0L, 1.0L}, {1.0L, 0.0L},      {1.0L, -0.5L},    {1.0L, 1.5L},
               {nan, 1.0L},  {1.0L, nan},   {HUGE_VALL, 1.0L}, {1.0L, HUGE_VALL}};
  for (const auto& c : cases) {
    const IonSolution solution = SolveIon(c.z, c.n);
    EXPECT_EQ(solution.status, SolveStatus::kBadInput) << c.z << " " << c.n;
    EXPECT_FALSE(solution.reason.empty());
  }
}

TEST(SolveIon, TakesQAndOneMinusQFromTheCallerAsTheyAre) {
  // q = 1e-6 for Z = 1, N = 0.999999 and for Z = 26, N = 25.999974: the
  // reduced solution is one, so x0 and -phi'(0) agree to the last bit.
  const SolverInput hydrogen{1.0L, 0.999999L, 1e-6L, 0.999999L};
  const SolverInput iron{26.0L, 25.999974L, 1e-6L, 0.999999L};
  const IonSolution a = SolveIon(hydrogen);
  const IonSolution b = SolveIon(iron);
  ASSERT_EQ(a.status, SolveStatus::kSolved);
  ASSERT_EQ(b.status, SolveStatus::kSolved);
  EXPECT_EQ(a.quantities.q, 1e-6L);
  EXPECT_EQ(a.quantities.x0, b.quantities.x0);
  EXPECT_EQ(a.quantities.slope0, b.quantities.slope0);
  // From the binary N alone, q carries N's rounding magnified a million
  // times (q = 1.0000000000000243e-6), and x0 moves by 8e-15.
  const IonQuantities binary = Solved(1.0L, 0.999999L);
  EXPECT_GT(Relative(binary.q, 1e-6L), 1e-14L);
  EXPECT_GT(Relative(binary.x0, a.quantities.x0), 1e-15L);
  EXPECT_LT(a.quantities.error.x0, 1e-17L);
}

TEST(SolveIon, RefusesAnInputWhoseQAndOneMinusQDisagree) {
  const struct {
    SolverInput input;
    const char* reason;
  } cases[] = {
      {{1.0L, 0.5L, -0.5L, 0.5L}, "q must lie between 0 and 1"},
      {{1.0L, 0.5L, 1.5L, 0.5L}, "q must lie between 0 and 1"},
      {{1.0L, 0.5L, 1.0L, 0.0L}, "1 - q must be above 0 and at most 1"},
      {{1.0L, 0.5L, 0.5L, 0.5000001L}, "q and 1 - q must add up to 1"},
      // 0.3 and 0.7 as doubles: each 1e-17 off, far more than extended units.
      {{1.0L, 0.7L, 0.3L, static_cast<long double>(0.7)}, "q and 1 - q must add up to 1"},
      {{1.0L, 1.0L, 0.0L, 1.0L - 0x1p-64L}, "q is 0 only for the neutral atom, with 1 - q = 1"},
      {{0.0L, 0.0L, 0.5L, 0.5L}, "Z must be greater than 0"},
  };
  for (const auto& c : cases) {
    const IonSolution solution = SolveIon(c.input);
    EXPECT_EQ(solution.status, SolveStatus::kBadInput) << c.reason;
    EXPECT_EQ(solution.reason, c.reason);
  }
  // q rounded to 1 beside a tiny 1 - q is an ion the model has.
  EXPECT_EQ(CheckIonInput(SolverInput{1.0L, 1e-30L, 1.0L, 1e-30L}), "");
}

TEST(SolveIon, SolvesFarOutsideTheUsualRange) {
  // Very slightly ionised and almost bare ions still converge.
  for (long double q : {1e-7L, 1e-5L, 0.99999L, 1.0L - 1e-9L}) {
    const IonSolution solution = SolveIon(1.0L, 1.0L - q);
    ASSERT_EQ(solution.status, SolveStatus::kSolved) << q;
    EXPECT_LT(Relative(solution.quantities.countIntegral, 1.0L - q), 1e-15L) << q;
  }
}

}  // namespace
}  // namespace tfion
