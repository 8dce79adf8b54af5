// The profile through the public handle: the solver's own values inside,
// the exact ends, nothing beyond x0, the densities as the radial table
// forms them, arrays equal to points one at a time, and bad x refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include <tfion/ion.h>
#include <tfion/profile.h>

#include "precise/solve_ion.h"
#include "support/same_bits.h"
#include "writers/radial_table_build.h"

namespace tfion {
namespace {

// A profile is made by Solve alone: its constructor from the data is private.
static_assert(!std::is_constructible_v<Profile, std::shared_ptr<const ProfileData>>);
static_assert(std::is_default_constructible_v<Profile>);

using testing::SameBits;

// Checks the Profile that Solve returns in three ways: bit by bit against the internal solver and
// the radial table, against reference values integrated independently, and by relations the model
// demands, such as the electron count growing at the rate of the radial density. SameBits is used
// where both sides should do the same arithmetic, a bound where numerical error enters. At gives
// all values of a point with a status, and the single getters and Evaluate must agree with it.
// Throughout, x is the scaled radius, r = b x, and the profile ends at x0, which is infinite for
// the neutral atom.
constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

TEST(Profile, GivesTheSolversOwnValuesBitForBit) {
  for (const IonInput& ion : {IonInput{26, 20}, IonInput{26, 26}, IonInput{1, 0.001L}}) {
    const Profile profile = Solve(ion).profile;
    const IonSolution own = SolveIon(ion.z, ion.n);
    // The neutral atom has an infinite X0, and infinity times i = 0 would make the first x a NaN,
    // so a finite stretch up to 50 is sampled instead.
    const long double end = std::isinf(profile.X0()) ? 50.0L : profile.X0();
    for (int i = 0; i <= 200; ++i) {
      const long double x = end * static_cast<long double>(i) / 200.0L;
      const ProfilePoint p = profile.At(x);
      ASSERT_EQ(p.status, Status::kOk);
      EXPECT_TRUE(SameBits(p.phi, own.profile.Phi(x))) << x;
      EXPECT_TRUE(SameBits(p.slope, own.profile.Slope(x))) << x;
      EXPECT_TRUE(SameBits(p.electronsInside, own.profile.ElectronsInside(x))) << x;
      // The getters return one value without a status; they must not drift from At by even the
      // last bit.
      EXPECT_TRUE(SameBits(profile.Phi(x), p.phi));
      EXPECT_TRUE(SameBits(profile.Slope(x), p.slope));
      EXPECT_TRUE(SameBits(profile.Density(x), p.density));
      EXPECT_TRUE(SameBits(profile.RadialDensity(x), p.radialDensity));
      EXPECT_TRUE(SameBits(profile.ElectronsInside(x), p.electronsInside));
    }
  }
}

TEST(Profile, MatchesAnIndependentSolutionOfTheEquation) {
  // Z = 26, N = 20 (q = 3/13) by shooting outwards from the nucleus with
  // mpmath's Taylor integrator at 32 digits, in t = sqrt(x).
  const Profile profile = Solve(26, 20).profile;
  // The literals carry more digits than a long double holds, so the table adds no more than its
  // rounding. With a 64-bit significand the spacing at 1 is about 1.1e-19, so the 4e-18 bound
  // allows some 37 such steps.
  const struct {
    long double x, phi, slope;
  } points[] = {
      {0.5L, 0.6063570932426202717986358L, -0.4908819946429038335966757L},
      {1.0L, 0.4224946784890982900052302L, -0.2760912084215511188085021L},
      {2.0L, 0.2385143354556914143510311L, -0.1222459416873245547422475L},
      {4.0L, 0.08993007113323621501056869L, -0.04759987414217818700697204L},
  };
  for (const auto& p : points) {
    EXPECT_LT(std::fabs(profile.Phi(p.x) - p.phi), 4e-18L * p.phi) << p.x;
    // The slope is negative inside the ion; its sign is turned so that the bound is positive. With
    // p.slope itself the comparison could never hold.
    EXPECT_LT(std::fabs(profile.Slope(p.x) - p.slope), 4e-18L * -p.slope) << p.x;
  }
  EXPECT_LT(std::fabs(profile.X0() - 6.263350908790336258847944L), 2e-18L * 6.26L);
}

TEST(Profile, MeetsTheEndsAndHoldsNothingBeyondX0) {
  for (long double n : {1.0L, 20.0L, 25.9L}) {
    const IonResult ion = Solve(26, n);
    const Quantities& q = ion.quantities;
    const Profile& profile = ion.profile;
    const long double x0 = profile.X0();
    SCOPED_TRACE(::testing::Message() << "N=" << n);
    EXPECT_FALSE(profile.Neutral());
    EXPECT_TRUE(SameBits(x0, q.x0.value));
    // phi(0) = 1 is what the shooting aims at; it stops within the estimates.
    EXPECT_LT(std::fabs(profile.Phi(0) - 1.0L), q.largestError);
    EXPECT_LT(std::fabs(-profile.Slope(0) / q.minusPhiPrime0.value - 1.0L), q.minusPhiPrime0.error);
    EXPECT_EQ(profile.ElectronsInside(0), 0.0L);
    EXPECT_EQ(profile.RadialDensity(0), 0.0L);
    EXPECT_TRUE(std::isinf(profile.Density(0)));
    EXPECT_EQ(profile.Phi(x0), 0.0L);
    EXPECT_LT(std::fabs(profile.ElectronsInside(x0) / n - 1.0L), q.electrons.error);
    for (long double x : {x0 * (1.0L + 1e-18L), 2.0L * x0, 1e30L, kInf}) {
      const ProfilePoint p = profile.At(x);
      EXPECT_EQ(p.status, Status::kOk) << x;
      EXPECT_EQ(p.phi, 0.0L) << x;
      EXPECT_EQ(p.slope, 0.0L) << x;
      EXPECT_EQ(p.density, 0.0L) << x;
      EXPECT_EQ(p.radialDensity, 0.0L) << x;
      EXPECT_TRUE(SameBits(p.electronsInside, profile.ElectronsInside(x0))) << x;
    }
  }
}

TEST(Profile, TheNeutralAtomReachesToInfinity) {
  const Profile profile = Solve(10, 10).profile;
  EXPECT_TRUE(profile.Neutral());
  EXPECT_TRUE(std::isinf(profile.X0()));
  EXPECT_LT(std::fabs(profile.Phi(0) - 1.0L), 1e-18L);
  // Far out phi tends to 144 / x^3 and every electron is inside.
  EXPECT_LT(std::fabs(profile.Phi(1e6L) * 1e18L / 144.0L - 1.0L), 1e-3L);
  // The share of electrons outside x is phi - x phi', about 576 / x^3 far out. At 1e12 that is
  // near 6e-34, far below the bound, so only the solver's error is left.
  EXPECT_LT(std::fabs(profile.ElectronsInside(1e12L) / 10.0L - 1.0L), 1e-17L);
  // Infinity lies inside the neutral atom's range, yet put straight into the formulas it gives
  // products such as infinity times 0. The exact zeros below rule out a NaN from there.
  const ProfilePoint far = profile.At(kInf);
  EXPECT_EQ(far.status, Status::kOk);
  EXPECT_EQ(far.phi, 0.0L);
  EXPECT_EQ(far.density, 0.0L);
  EXPECT_EQ(far.radialDensity, 0.0L);
  EXPECT_LT(std::fabs(far.electronsInside / 10.0L - 1.0L), 1e-17L);
}

TEST(Profile, ElectronsInsideGrowByTheRadialDensity) {
  // d(electrons inside)/dr = 4 pi r^2 rho, with dr = b dx.
  const IonResult ion = Solve(26, 18);
  const long double b = ion.quantities.b;
  const long double x0 = ion.profile.X0();
  // Both ends are left out: x - h and x + h must stay between 0 and x0, since beyond x0 the count
  // is constant.
  for (int i = 1; i < 50; ++i) {
    const long double x = x0 * static_cast<long double>(i) / 50.0L;
    // A central difference errs by about (h / x)^2, here 1e-12, while the cancellation costs about
    // 1e-19 / 1e-6 = 1e-13. Both stay well under the 1e-8 allowed; a much smaller h would let
    // rounding take over.
    const long double h = 1e-6L * x;
    const long double rate =
        (ion.profile.ElectronsInside(x + h) - ion.profile.ElectronsInside(x - h)) / (2.0L * h);
    const long double radial = ion.profile.RadialDensity(x);
    // The rate is per unit of x but the radial density per unit of r, so b converts one to the
    // other.
    EXPECT_LT(std::fabs(rate - b * radial), 1e-8L * b * radial) << x;
    // And the density is that radial density over 4 pi r^2.
    const long double r = b * x;
    const long double fourPiR2 = 4.0L * 3.141592653589793238462643383279502884L * r * r;
    EXPECT_LT(std::fabs(ion.profile.Density(x) * fourPiR2 / radial - 1.0L), 1e-17L) << x;
  }
}

// The radial table takes its rows from the profile; they keep the bits the
// table had when it formed them from the solver's own phi, as here:
// 4 pi r^2 rho as (Z / b) x^(1/2) phi^(3/2), a negative phi taken as 0.
TEST(Profile, FormsTheDensitiesAsTheRadialTableDid) {
  const long double pi = 3.141592653589793238462643383279502884L;
  for (const IonInput& ion : {IonInput{26, 20}, IonInput{26, 26}}) {
    const IonSolution own = SolveIon(ion.z, ion.n);
    const IonQuantities& q = own.quantities;
    const IonResult solved = Solve(ion);
    const std::size_t points = 64;
    // A neutral atom has no x0 to end the table at, so it ends at ten mean radii, divided by b to
    // turn r into x.
    const long double end = q.neutral ? 10 * q.meanRadius / q.b : q.x0;
    for (std::size_t k = 0; k < points; ++k) {
      const RadialRow row = RadialRowAt(solved, k, points);
      // The last row takes end itself, because end * 63 / 63 may round to a neighbouring value and
      // miss x0.
      const long double x = k + 1 == points ? end
                                            : end * static_cast<long double>(k) /
                                                  static_cast<long double>(points - 1);
      const long double phi = own.profile.Phi(x);
      const long double held = phi > 0 ? phi : 0;
      // This is Z / (4 pi b^3) (phi / x)^(3/2). At x = 0 the quotient would divide by zero, so
      // infinity is given directly. The grouping of the factors matters: another order can change
      // the last bit and fail SameBits.
      const long double rho =
          x == 0 ? HUGE_VALL : q.z / (4 * pi * q.b * q.b * q.b) * held * std::sqrt(held / x) / x;
      EXPECT_TRUE(SameBits(row.x, x)) << k;
      EXPECT_TRUE(SameBits(row.r, q.b * x)) << x;
      EXPECT_TRUE(SameBits(row.phi, phi)) << x;
      EXPECT_TRUE(SameBits(row.rho, rho)) << x;
      EXPECT_TRUE(SameBits(row.radial, q.z / q.b * std::sqrt(x) * held * std::sqrt(held))) << x;
      EXPECT_TRUE(SameBits(row.inside, own.profile.ElectronsInside(x))) << x;
    }
  }
}

TEST(Profile, RefusesABadXAndAnUnsolvedIon) {
  const Profile solved = Solve(26, 20).profile;
  // The member is a reference, so solved is not copied, and brace initialization keeps the
  // temporary Profile() of the last row alive as long as the array. That row has a good x, so its
  // refusal can come only from the empty profile.
  const struct {
    const Profile& profile;
    long double x;
    const char* reason;
  } cases[] = {
      {solved, -1e-300L, "x must not be negative"},
      {solved, -kInf, "x must not be negative"},
      {solved, kNaN, "x is not a number"},
      {Profile(), 1.0L, "the profile holds no solved ion"},
  };
  for (const auto& c : cases) {
    const ProfilePoint p = c.profile.At(c.x);
    EXPECT_EQ(p.status, Status::kBadInput) << c.reason;
    EXPECT_STREQ(p.reason, c.reason);
    EXPECT_TRUE(std::isnan(p.phi) && std::isnan(p.slope) && std::isnan(p.density));
    EXPECT_TRUE(std::isnan(p.radialDensity) && std::isnan(p.electronsInside));
    // Without a status to return, NaN is the getters' only sign of a refusal.
    EXPECT_TRUE(std::isnan(c.profile.Phi(c.x)));
    EXPECT_TRUE(std::isnan(c.profile.ElectronsInside(c.x)));
  }
  // Negative zero equals 0 and so is not negative; a test of the sign bit would wrongly refuse it.
  EXPECT_EQ(solved.At(-0.0L).status, Status::kOk);
  EXPECT_FALSE(Profile().Solved());
  EXPECT_TRUE(std::isnan(Profile().X0()));
  SolverSettings oneShot;
  oneShot.maxShots = 1;
  // One shot does not bring this ion to convergence, so its profile is as empty as a default one,
  // and asking it for a point is bad input.
  EXPECT_EQ(Solve(26, 20, oneShot).profile.At(1).status, Status::kBadInput);
}

TEST(Profile, EvaluatesArraysAsPointsOneAtATime) {
  const Profile profile = Solve(26, 20).profile;
  std::vector<long double> x;
  // The points run to 7.0, past the x0 of about 6.263, so those from i = 90 (x = 6.3) on test the
  // arrays beyond the edge.
  for (int i = 0; i <= 100; ++i) x.push_back(0.07L * static_cast<long double>(i));
  std::vector<double> xDouble(x.begin(), x.end());
  const ProfileField fields[] = {ProfileField::kPhi, ProfileField::kSlope, ProfileField::kDensity,
                                 ProfileField::kRadialDensity, ProfileField::kElectronsInside};
  for (ProfileField field : fields) {
    std::vector<long double> out(x.size());
    std::vector<double> outDouble(x.size());
    EXPECT_EQ(profile.Evaluate(field, x.data(), out.data(), x.size()).status, Status::kOk);
    EXPECT_EQ(profile.Evaluate(field, xDouble.data(), outDouble.data(), x.size()).status,
              Status::kOk);
    for (std::size_t i = 0; i < x.size(); ++i) {
      const ProfilePoint p = profile.At(x[i]);
      const long double expected[] = {p.phi, p.slope, p.density, p.radialDensity,
                                      p.electronsInside};
      // The enum's value serves as the index, so both lists of expected values must keep the order
      // of ProfileField.
      const long double value = expected[static_cast<int>(field)];
      EXPECT_TRUE(SameBits(out[i], value)) << i;
      // The double form: each x as the double it is, each value rounded to double.
      const ProfilePoint pd = profile.At(static_cast<long double>(xDouble[i]));
      const long double fromDouble[] = {pd.phi, pd.slope, pd.density, pd.radialDensity,
                                        pd.electronsInside};
      EXPECT_EQ(outDouble[i], static_cast<double>(fromDouble[static_cast<int>(field)])) << i;
    }
  }
}

TEST(Profile, AnArrayWithBadPointsNamesTheFirstAndFillsTheRest) {
  const Profile profile = Solve(26, 20).profile;
  const long double x[] = {0.5L, kNaN, 1.0L, -2.0L, 2.0L};
  long double out[5];
  // A bad point does not stop the sweep. Points 1 and 3 are both bad: each gets a NaN, while the
  // index and the reason describe point 1 alone.
  const ArrayOutcome outcome = profile.Evaluate(ProfileField::kPhi, x, out, 5);
  EXPECT_EQ(outcome.status, Status::kBadInput);
  EXPECT_EQ(outcome.index, 1u);
  EXPECT_STREQ(outcome.reason, "x is not a number");
  EXPECT_TRUE(std::isnan(out[1]) && std::isnan(out[3]));
  EXPECT_TRUE(SameBits(out[0], profile.Phi(0.5L)));
  EXPECT_TRUE(SameBits(out[2], profile.Phi(1.0L)));
  EXPECT_TRUE(SameBits(out[4], profile.Phi(2.0L)));
  // With a count of 0 no point is looked at, so the bad ones in x do not matter.
  EXPECT_EQ(profile.Evaluate(ProfileField::kPhi, x, out, 0).status, Status::kOk);
  const double one = 1.0;
  double result = 0;
  // An empty profile fails at the very first point and still writes NaN, so result does not keep
  // its old 0.
  EXPECT_EQ(Profile().Evaluate(ProfileField::kPhi, &one, &result, 1).index, 0u);
  EXPECT_TRUE(std::isnan(result));
}

TEST(Profile, ACopyOutlivesTheResultAndSharesItsSolution) {
  Profile copy;
  long double phi = 0.0L;
  {
    const IonResult ion = Solve(26, 20);
    // phi is taken while ion is alive; the copy is read only after the block has destroyed ion, so
    // it must hold its share of the solution and not point into the result.
    copy = ion.profile;
    phi = ion.profile.Phi(1.0L);
  }
  EXPECT_TRUE(copy.Solved());
  EXPECT_TRUE(SameBits(copy.Phi(1.0L), phi));
}

}  // namespace
}  // namespace tfion
