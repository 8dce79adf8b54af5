// The Maxwell construction on the van der Waals fluid: the coexisting
// densities against an independent solution of the equal-area rule in its
// closed forms, equal pressure and Gibbs energy from the model itself, the
// lever rule inside with its slopes against differences of coexistences at
// neighbouring temperatures, and no loop above the critical temperature.
#include "eos/coexistence.h"

#include <gtest/gtest.h>

#include <cmath>

#include "eos/analytic_eos.h"
#include "eos/near.h"

namespace tfion {
namespace {

constexpr long double kA = 1.0L, kB = 1.0L;  // T_c = 8/27, rho_c = 1/3

ThermoPoint Fluid(long double rho, long double t) { return testing::VanDerWaals(kA, kB, rho, t); }

// The equal-area rule in the specific volume v: P(v_l) = P(v_g) and
// P (v_g - v_l) = T ln((v_g - b) / (v_l - b)) + a (1/v_g - 1/v_l), solved by
// Newton's method with a difference Jacobian, from reduced-state guesses.
struct EqualArea {
  long double liquid, vapour, pressure;
};
EqualArea SolveEqualArea(long double t, long double vl, long double vg) {
  const auto p = [&](long double v) { return t / (v - kB) - kA / (v * v); };
  const auto residuals = [&](long double l, long double g, long double* r1, long double* r2) {
    *r1 = p(l) - p(g);
    *r2 = p(g) * (g - l) - (t * std::log((g - kB) / (l - kB)) + kA * (1.0L / g - 1.0L / l));
  };
  for (int i = 0; i < 100; ++i) {
    long double r1, r2, a1, a2, b1, b2;
    residuals(vl, vg, &r1, &r2);
    const long double hl = 1e-7L * vl, hg = 1e-7L * vg;
    residuals(vl + hl, vg, &a1, &a2);
    residuals(vl, vg + hg, &b1, &b2);
    const long double j11 = (a1 - r1) / hl, j21 = (a2 - r2) / hl;
    const long double j12 = (b1 - r1) / hg, j22 = (b2 - r2) / hg;
    const long double det = j11 * j22 - j12 * j21;
    const long double dl = (-r1 * j22 + r2 * j12) / det, dg = (-r2 * j11 + r1 * j21) / det;
    vl += 0.5L * dl;  // damped: the loop's branches are close near T_c
    vg += 0.5L * dg;
    if (std::fabs(dl) < 1e-18L * vl && std::fabs(dg) < 1e-18L * vg) break;
  }
  return {1.0L / vl, 1.0L / vg, p(vl)};
}

TEST(Coexistence, VanDerWaalsDensitiesAreTheEqualAreaOnes) {
  const long double tc = 8.0L * kA / (27.0L * kB);
  const struct {
    long double reduced, vl, vg;  // T / T_c and guesses of v / v_c for the independent solution
  } cases[] = {{0.95L, 0.7L, 1.7L}, {0.9L, 0.6L, 2.3L}, {0.7L, 0.5L, 8.0L}, {0.5L, 0.45L, 40.0L}};
  for (const auto& c : cases) {
    const long double t = c.reduced * tc;
    SCOPED_TRACE(static_cast<double>(c.reduced));
    const EqualArea expected = SolveEqualArea(t, c.vl * 3.0L * kB, c.vg * 3.0L * kB);
    const Coexistence found = FindCoexistence(Fluid, t, 1e-4L, 0.95L / kB);
    ASSERT_EQ(found.status, SolveStatus::kSolved) << found.reason;
    ASSERT_TRUE(found.loop);
    EXPECT_TRUE(testing::Near(found.liquidDensity / expected.liquid, 1.0L, 1e-11L));
    EXPECT_TRUE(testing::Near(found.vapourDensity / expected.vapour, 1.0L, 1e-11L));
    EXPECT_TRUE(testing::Near(found.pressure / expected.pressure, 1.0L, 1e-11L));
    // Equal pressure and equal Gibbs energy g = f + P / rho in the model.
    EXPECT_TRUE(testing::Near(found.liquid.pressure / found.vapour.pressure, 1.0L, 1e-14L));
    const long double gl = found.liquid.freeEnergy + found.liquid.pressure / found.liquidDensity;
    const long double gv = found.vapour.freeEnergy + found.vapour.pressure / found.vapourDensity;
    EXPECT_TRUE(testing::Near(gl - gv, 0.0L, 1e-14L * (std::fabs(gl) + 1.0L)));
  }
}

TEST(Coexistence, TheLeverRuleHoldsInsideWithSlopesOfTheCoexistence) {
  const long double tc = 8.0L * kA / (27.0L * kB), t = 0.8L * tc, h = 1e-5L * t;
  const Coexistence here = FindCoexistence(Fluid, t, 1e-4L, 0.95L);
  const Coexistence hotter = FindCoexistence(Fluid, t + h, 1e-4L, 0.95L);
  const Coexistence colder = FindCoexistence(Fluid, t - h, 1e-4L, 0.95L);
  ASSERT_TRUE(here.loop && hotter.loop && colder.loop);
  // Clapeyron's slope against the difference of the coexistence pressures.
  EXPECT_TRUE(testing::Near(here.dPressureDT / ((hotter.pressure - colder.pressure) / (2.0L * h)),
                            1.0L, 1e-8L));
  for (long double fraction : {0.1L, 0.5L, 0.9L}) {
    // A density a `fraction` of the way from the liquid's volume to the vapour's.
    const long double vl = 1.0L / here.liquidDensity, vv = 1.0L / here.vapourDensity;
    const long double rho = 1.0L / (vl + fraction * (vv - vl));
    EXPECT_TRUE(testing::Near(VapourFraction(here, rho), fraction, 1e-15L));
    const ThermoPoint inside = TwoPhasePoint(here, rho, t);
    EXPECT_EQ(inside.pressure, here.pressure);
    EXPECT_EQ(inside.dPdRho, 0.0L);
    EXPECT_TRUE(testing::Near(
        inside.energy, fraction * here.vapour.energy + (1.0L - fraction) * here.liquid.energy,
        1e-15L));
    // C_V against the difference of the lever-rule energies at T +- h.
    const long double cv =
        (TwoPhasePoint(hotter, rho, t + h).energy - TwoPhasePoint(colder, rho, t - h).energy) /
        (2.0L * h);
    EXPECT_TRUE(testing::Near(inside.dEdT / cv, 1.0L, 1e-7L));
    // Above the one phase's own C_V: the heat that moves matter across.
    EXPECT_GT(inside.dEdT, 1.5L);
    // (dE/drho)_T against a difference at fixed T.
    const long double dr = 1e-6L * rho;
    const long double de =
        (TwoPhasePoint(here, rho + dr, t).energy - TwoPhasePoint(here, rho - dr, t).energy) /
        (2.0L * dr);
    EXPECT_TRUE(testing::Near(inside.dEdRho / de, 1.0L, 1e-8L));
  }
}

TEST(Coexistence, NoLoopAtOrAboveTheCriticalTemperature) {
  const long double tc = 8.0L * kA / (27.0L * kB);
  for (long double reduced : {1.0001L, 1.5L, 10.0L}) {
    const Coexistence found = FindCoexistence(Fluid, reduced * tc, 1e-4L, 0.95L);
    EXPECT_EQ(found.status, SolveStatus::kSolved) << found.reason;
    EXPECT_FALSE(found.loop) << reduced;
  }
  // A failing state is told, not taken for the absence of a loop.
  const auto failing = [](long double, long double) {
    ThermoPoint point;
    point.ok = false;
    point.reason = "no such state";
    return point;
  };
  const Coexistence found = FindCoexistence(failing, 0.2L, 1e-4L, 0.95L);
  EXPECT_EQ(found.status, SolveStatus::kNoConvergence);
  EXPECT_EQ(found.reason, "no such state");
}

}  // namespace
}  // namespace tfion
