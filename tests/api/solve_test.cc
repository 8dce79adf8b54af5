// The public Solve against the precise solver it wraps: the same numbers to
// the last bit, each error beside its quantity; bad input, bad settings and
// an ion the solver cannot finish come back as a status and a reason.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <tfion/ion.h>

#include "precise/ion_quantities.h"
#include "precise/solve_ion.h"
#include "support/same_bits.h"

namespace tfion {
namespace {

using testing::SameBits;

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// Every public number beside the solver's own, bit for bit.
void ExpectSameAsSolver(const Quantities& api, const IonQuantities& own) {
  const IonErrors& e = own.error;
  const struct {
    const char* name;
    long double api, own;
  } pairs[] = {
      {"z", api.z, own.z},
      {"n", api.n, own.n},
      {"q", api.q, own.q},
      {"b", api.b, own.b},
      {"x0", api.x0.value, own.x0},
      {"x0 error", api.x0.error, e.x0},
      {"r0", api.r0.value, own.r0},
      {"r0 error", api.r0.error, e.x0},
      {"-phi'(0)", api.minusPhiPrime0.value, own.slope0},
      {"-phi'(0) error", api.minusPhiPrime0.error, e.slope0},
      {"Ef", api.ef.value, own.ef},
      {"Ef error", api.ef.error, e.x0},
      {"electrons", api.electrons.value, own.electrons},
      {"electrons error", api.electrons.error, e.electrons},
      {"<r>", api.meanRadius.value, own.meanRadius},
      {"<r> error", api.meanRadius.error, e.meanRadius},
      {"E", api.energy.value, own.energy},
      {"E error", api.energy.error, e.energy},
      {"largest error", api.largestError, LargestError(e)},
  };
  for (const auto& pair : pairs) {
    EXPECT_TRUE(SameBits(pair.api, pair.own))
        << pair.name << ": " << pair.api << " against " << pair.own;
  }
  EXPECT_EQ(api.neutral, own.neutral);
  EXPECT_EQ(api.shots, own.shots);
  EXPECT_EQ(api.steps, own.steps);
}

TEST(Solve, GivesThePreciseSolversNumbersBitForBit) {
  // Ions across q, the neutral atom, a fractional Z, nearly bare and nearly neutral.
  const IonInput ions[] = {{26, 20}, {26, 26}, {1, 0.5L}, {92, 1}, {10, 9.999L}, {7.5L, 3}};
  for (const IonInput& ion : ions) {
    const IonResult api = Solve(ion);
    const IonSolution own = SolveIon(ion.z, ion.n);
    SCOPED_TRACE(::testing::Message() << "Z=" << ion.z << " N=" << ion.n);
    ASSERT_EQ(api.status, Status::kOk) << api.reason;
    ASSERT_EQ(own.status, SolveStatus::kSolved);
    EXPECT_EQ(api.reason, "");
    ExpectSameAsSolver(api.quantities, own.quantities);
    EXPECT_TRUE(api.profile.Solved());
  }
}

TEST(Solve, TwoNumbersAndTheInputStructAreOneCall) {
  const IonResult a = Solve(26, 20);
  const IonResult b = Solve(IonInput{26, 20});
  EXPECT_TRUE(SameBits(a.quantities.x0.value, b.quantities.x0.value));
  EXPECT_TRUE(SameBits(a.quantities.energy.value, b.quantities.energy.value));
}

TEST(Solve, DefaultSettingsAreTheSolversOwn) {
  const SolverSettings api;
  const SolveSettings own;
  EXPECT_EQ(api.taylorOrder, own.taylorOrder);
  EXPECT_TRUE(SameBits(api.stepTolerance, own.stepTolerance));
  EXPECT_EQ(api.boundaryTerms, own.boundaryTerms);
  EXPECT_TRUE(SameBits(api.boundaryReach, own.boundaryReach));
  EXPECT_TRUE(SameBits(api.residualTolerance, own.residualTolerance));
  EXPECT_EQ(api.maxShots, own.maxShots);
  EXPECT_EQ(api.maxSteps, own.maxSteps);
}

TEST(Solve, OtherSettingsReachTheSolver) {
  // A coarser solver, at the edges of each range: the numbers are still the
  // solver's own with the same settings.
  SolverSettings api;
  api.taylorOrder = 12;
  api.stepTolerance = 1e-16L;
  api.boundaryTerms = 40;
  api.boundaryReach = 0.25L;
  api.residualTolerance = 1e-15L;
  SolveSettings own;
  own.taylorOrder = 12;
  own.stepTolerance = 1e-16L;
  own.boundaryTerms = 40;
  own.boundaryReach = 0.25L;
  own.residualTolerance = 1e-15L;
  for (const IonInput& ion : {IonInput{26, 20}, IonInput{26, 26}}) {
    const IonResult result = Solve(ion, api);
    ASSERT_EQ(result.status, Status::kOk) << result.reason;
    ExpectSameAsSolver(result.quantities, SolveIon(ion.z, ion.n, own).quantities);
  }
  // The default result is not the coarse one: the settings did change something.
  EXPECT_FALSE(SameBits(Solve(26, 20).quantities.x0.value, Solve(26, 20, api).quantities.x0.value));
}

TEST(Solve, BadInputIsAStatusAndAReason) {
  const struct {
    long double z, n;
    const char* reason;
  } cases[] = {
      {0, 0.5L, "Z must be greater than 0"},
      {-26, -20, "Z must be greater than 0"},
      {26, 0, "N must be greater than 0"},
      {26, -1, "N must be greater than 0"},
      {26, 27, "N must not exceed Z (the model has no bound negative ion)"},
      {kNaN, 20, "Z must be a finite number"},
      {26, kNaN, "N must be a finite number"},
      {kInf, 20, "Z must be a finite number"},
      {26, kInf, "N must be a finite number"},
      {-kInf, -kInf, "Z must be a finite number"},
  };
  for (const auto& c : cases) {
    const IonResult result = Solve(c.z, c.n);
    EXPECT_EQ(result.status, Status::kBadInput) << c.z << " " << c.n;
    EXPECT_EQ(result.reason, c.reason);
    EXPECT_FALSE(result.profile.Solved());
    const InputCheck check = CheckIon(IonInput{c.z, c.n});
    EXPECT_EQ(check.status, Status::kBadInput);
    EXPECT_EQ(check.reason, c.reason);
  }
  const InputCheck good = CheckIon(IonInput{26, 26});
  EXPECT_EQ(good.status, Status::kOk);
  EXPECT_EQ(good.reason, "");
}

TEST(Solve, SettingsOutsideTheirRangeAreBadInput) {
  const struct {
    void (*change)(SolverSettings&);
    const char* reason;
  } cases[] = {
      {[](SolverSettings& s) { s.taylorOrder = 3; }, "taylorOrder must be from 4 to 40"},
      {[](SolverSettings& s) { s.taylorOrder = 41; }, "taylorOrder must be from 4 to 40"},
      {[](SolverSettings& s) { s.stepTolerance = 0; }, "stepTolerance must lie between 0 and 1"},
      {[](SolverSettings& s) { s.stepTolerance = kNaN; }, "stepTolerance must lie between 0 and 1"},
      {[](SolverSettings& s) { s.boundaryTerms = 7; }, "boundaryTerms must be from 8 to 96"},
      {[](SolverSettings& s) { s.boundaryTerms = 97; }, "boundaryTerms must be from 8 to 96"},
      {[](SolverSettings& s) { s.boundaryReach = 1; }, "boundaryReach must lie between 0 and 1"},
      {[](SolverSettings& s) { s.boundaryReach = -kInf; },
       "boundaryReach must lie between 0 and 1"},
      {[](SolverSettings& s) { s.residualTolerance = -1e-30L; },
       "residualTolerance must be at least 0 and below 1"},
      {[](SolverSettings& s) { s.residualTolerance = kNaN; },
       "residualTolerance must be at least 0 and below 1"},
      {[](SolverSettings& s) { s.maxShots = 0; }, "maxShots must be at least 1"},
      {[](SolverSettings& s) { s.maxSteps = -5; }, "maxSteps must be at least 1"},
  };
  for (const auto& c : cases) {
    SolverSettings settings;
    c.change(settings);
    const IonResult result = Solve(26, 20, settings);
    EXPECT_EQ(result.status, Status::kBadInput) << c.reason;
    EXPECT_EQ(result.reason, c.reason);
  }
}

TEST(Solve, AnIonTheSolverCannotFinishSaysWhy) {
  SolverSettings oneShot;
  oneShot.maxShots = 1;
  const IonResult shots = Solve(26, 20, oneShot);
  EXPECT_EQ(shots.status, Status::kNoConvergence);
  EXPECT_EQ(shots.reason, "the boundary radius did not converge");
  EXPECT_FALSE(shots.profile.Solved());
  // Z^(7/3) beyond the range of long double: no energy to give.
  const IonResult huge = Solve(1e4000L, 5e3999L);
  EXPECT_EQ(huge.status, Status::kOverflow);
  EXPECT_EQ(huge.reason, "the quantities of this ion lie beyond the range of extended numbers");
}

TEST(Solve, TheNeutralAtomHasNoBoundary) {
  const Quantities atom = Solve(26, 26).quantities;
  EXPECT_TRUE(atom.neutral);
  EXPECT_TRUE(std::isinf(atom.x0.value));
  EXPECT_TRUE(std::isinf(atom.r0.value));
  EXPECT_EQ(atom.ef.value, 0.0L);
  EXPECT_EQ(atom.x0.error, 0.0L);
  EXPECT_EQ(atom.x0.bound, ErrorBound::kRelative);
  // The published slope of the neutral atom, 1.588071022611375312718684509.
  EXPECT_LT(std::fabs(atom.minusPhiPrime0.value - 1.588071022611375312718684509L),
            atom.minusPhiPrime0.error * 1.6L);
}

}  // namespace
}  // namespace tfion
