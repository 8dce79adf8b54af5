// The first guess of the shooting, judged by what it is for: from nearly
// neutral to nearly bare ions, across the joins of its ranges, every ion
// takes at most three shots and still meets its accuracy against a much
// tighter solution; and the guessed sensitivity is the slope a shot shows.
#include "precise/first_guess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "precise/inward_shot.h"
#include "precise/solve_ion.h"

namespace tfion {
namespace {

// An ion of Z = 1 for q and 1 - q: N is 1 - q itself, so N / Z holds every
// digit of 1 - q however close q is to 1.
struct Ion {
  long double q;
  long double oneMinusQ;
};

Ion SmallQ(long double q) { return {q, 1.0L - q}; }
Ion NearlyBare(long double oneMinusQ) { return {1.0L - oneMinusQ, oneMinusQ}; }
Ion AtLogit(long double logit) {
  if (logit < 0.0L) return SmallQ(1.0L / (1.0L + std::exp(-logit)));
  return NearlyBare(1.0L / (1.0L + std::exp(logit)));
}

// Both ends, the decades between, both sides of the ends of the middle
// range (q = 0.001 and 1 - q = 0.001) and the joins of its eight pieces.
std::vector<Ion> Ions() {
  std::vector<Ion> ions;
  for (long double q : {1e-12L, 3e-12L, 1e-11L, 1e-10L, 1e-9L, 1e-8L, 1e-7L, 1e-6L, 1e-5L, 1e-4L,
                        0.000999L, 0.001L, 0.001001L, 0.1L, 0.5L}) {
    ions.push_back(SmallQ(q));
  }
  const long double range = std::log(999.0L);
  for (int join = 1; join < 8; ++join) ions.push_back(AtLogit(-range + range * join / 4.0L));
  for (long double oneMinusQ :
       {0.001001L, 0.001L, 0.000999L, 1e-4L, 1e-6L, 1e-9L, 1e-12L, 1e-14L, 3e-15L, 1e-15L}) {
    ions.push_back(NearlyBare(oneMinusQ));
  }
  return ions;
}

// Higher order, smaller steps, the boundary series over a shorter reach and
// a tighter residual.
SolveSettings Tight() {
  SolveSettings tight;
  tight.taylorOrder = 34;
  tight.stepTolerance = 1e-28L;
  tight.boundaryReach = 0.25L;
  tight.residualTolerance = 1e-20L;
  tight.maxShots = 200;
  return tight;
}

long double Relative(long double value, long double expected) {
  return std::fabs(value - expected) / std::fabs(expected);
}

TEST(FirstGuess, EveryIonTakesAtMostThreeShotsAndMeetsItsAccuracy) {
  for (const Ion& ion : Ions()) {
    SCOPED_TRACE(::testing::Message() << "q=" << ion.q << " 1-q=" << ion.oneMinusQ);
    const IonSolution normal = SolveIon(1.0L, ion.oneMinusQ);
    const IonSolution tight = SolveIon(1.0L, ion.oneMinusQ, Tight());
    ASSERT_EQ(normal.status, SolveStatus::kSolved);
    ASSERT_EQ(tight.status, SolveStatus::kSolved);
    const IonQuantities& a = normal.quantities;
    const IonQuantities& b = tight.quantities;
    EXPECT_LE(a.shots, 3);
    EXPECT_LE(Relative(a.x0, b.x0), a.error.x0);
    EXPECT_LT(a.error.x0, 1e-16L);
    EXPECT_LE(Relative(a.slope0, b.slope0), a.error.slope0);
    EXPECT_LE(Relative(a.energy, b.energy), a.error.energy);
  }
}

TEST(FirstGuess, GuessedSensitivityIsTheSlopeOfTheShotAtTheSolution) {
  // d ln psi(0) / d ln x0 at fixed q, by central differences of two shots.
  const long double h = 1e-6L;
  for (const Ion& ion : Ions()) {
    SCOPED_TRACE(::testing::Message() << "q=" << ion.q << " 1-q=" << ion.oneMinusQ);
    const IonSolution solution = SolveIon(1.0L, ion.oneMinusQ);
    ASSERT_EQ(solution.status, SolveStatus::kSolved);
    const long double q = solution.quantities.q;
    long double logPsi[2];
    for (int side = 0; side < 2; ++side) {
      const long double x0 = solution.quantities.x0 * std::exp(side == 0 ? -h : h);
      BoundarySeries boundary;
      const ShotResult shot = ShootInward(x0, q, SolveSettings{}, &boundary, nullptr);
      ASSERT_EQ(shot.outcome, ShotOutcome::kReachedOrigin);
      logPsi[side] = std::log(shot.origin.psi);
    }
    const long double measured = (logPsi[1] - logPsi[0]) / (2.0L * h);
    EXPECT_LT(Relative(FirstGuessSensitivity(q, ion.oneMinusQ), measured), 1e-6L);
  }
}

}  // namespace
}  // namespace tfion
