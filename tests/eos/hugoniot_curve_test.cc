// The Hugoniot traced over equations of state whose Hugoniots have closed
// forms: the ideal gas from rest and from a porous start (the compression
// (gamma + 1) / (gamma - 1) of a strong shock, every point as the
// Rankine-Hugoniot relations give it exactly), and an ionising gas that
// compresses past 4 and turns back; the refusals.
#include "eos/hugoniot_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "eos/analytic_eos.h"
#include "eos/near.h"

namespace tfion {
namespace {

std::vector<long double> Pressures(long double p0, long double lowJump, long double highJump,
                                   int count) {
  std::vector<long double> pressures;
  for (int k = 0; k < count; ++k) {
    pressures.push_back(p0 + lowJump * std::pow(highJump / lowJump, k / (count - 1.0L)));
  }
  return pressures;
}

// The ideal gas's Hugoniot in closed form: E = P V / (gamma - 1) put into
// E - E00 = (P + P00)(V00 - V) / 2 and solved for V.
long double IdealHugoniotVolume(long double gamma, long double v00, long double p00,
                                long double e00, long double p) {
  const long double cv = 1.0L / (gamma - 1.0L);
  return (e00 + 0.5L * (p + p00) * v00) / (cv * p + 0.5L * (p + p00));
}

TEST(HugoniotCurve, IdealGasPointsAreTheClosedFormFromWeakToStrongShocks) {
  const struct {
    const char* name;
    long double gamma, v00, p00, e00;  // the start at rest
    long double rho, t;                // the material near the first weak shocks
    long double weakest;               // the first point's P - P00
  } cases[] = {
      {"monatomic from rest", 5.0L / 3.0L, 1.0L, 1.0L, 1.5L, 1.0L, 1.0L, 1e-3L},
      {"diatomic from rest", 1.4L, 0.5L, 4.0L, 5.0L, 2.0L, 2.0L, 1e-3L},
      // A cold powder at twice the volume of its grains, P00 = 0: its
      // weakest shocks would not compress it; from P = 1 on they do.
      {"monatomic porous, twice the volume", 5.0L / 3.0L, 2.0L, 0.0L, 0.015L, 1.0L, 0.01L, 1.0L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto eos = [&](long double rho, long double t) {
      return testing::IdealGas(c.gamma, rho, t);
    };
    const std::vector<long double> pressures = Pressures(c.p00, c.weakest, 1e7L, 60);
    const HugoniotStart start{c.v00, c.p00, c.e00, c.rho, c.t};
    const HugoniotCurve curve = TraceHugoniot(eos, start, pressures);
    ASSERT_EQ(curve.status, SolveStatus::kSolved) << curve.reason;
    ASSERT_EQ(curve.points.size(), pressures.size());
    for (std::size_t k = 0; k < pressures.size(); ++k) {
      const HugoniotPoint& point = curve.points[k];
      const long double v = IdealHugoniotVolume(c.gamma, c.v00, c.p00, c.e00, pressures[k]);
      EXPECT_TRUE(testing::Near(point.pressure / pressures[k], 1.0L, 1e-14L)) << k;
      EXPECT_TRUE(testing::Near(point.density * v, 1.0L, 1e-13L)) << "P " << pressures[k];
      EXPECT_TRUE(testing::Near(point.temperature / (pressures[k] * v), 1.0L, 1e-13L))
          << "P " << pressures[k];
      const long double jump = pressures[k] - c.p00;
      EXPECT_TRUE(testing::Near(point.particleSpeed / std::sqrt(jump * (c.v00 - v)), 1.0L, 1e-10L));
      EXPECT_TRUE(
          testing::Near(point.shockSpeed / (c.v00 * std::sqrt(jump / (c.v00 - v))), 1.0L, 1e-10L));
      EXPECT_LT(point.residual, 1e-10L) << "P " << static_cast<double>(pressures[k]);
    }
    // A strong shock compresses by (gamma + 1) / (gamma - 1), from below.
    const long double strong = (c.gamma + 1.0L) / (c.gamma - 1.0L);
    const long double last = curve.points.back().density * c.v00;
    EXPECT_LT(last, strong);
    EXPECT_TRUE(testing::Near(last / strong, 1.0L, 1e-5L));
  }
}

TEST(HugoniotCurve, WeakShocksTravelAtTheSoundSpeed) {
  // From rest at P0 = rho0 T0 = 1 the sound speed is sqrt(gamma): U_s =
  // c0 (1 + (gamma + 1) / (4 gamma) dP / P0 + O(dP^2)).
  const long double gamma = 5.0L / 3.0L;
  const auto eos = [&](long double rho, long double t) { return testing::IdealGas(gamma, rho, t); };
  const HugoniotCurve curve = TraceHugoniot(eos, {1.0L, 1.0L, 1.5L, 1.0L, 1.0L}, {1.0L + 1e-6L});
  ASSERT_EQ(curve.status, SolveStatus::kSolved) << curve.reason;
  const long double c0 = std::sqrt(gamma);
  EXPECT_TRUE(testing::Near(curve.points[0].shockSpeed / c0 - 1.0L,
                            (gamma + 1.0L) / (4.0L * gamma) * 1e-6L, 1e-11L));
}

TEST(HugoniotCurve, AnIonisingGasTurnsPastFourAndComesBackFromAbove) {
  const testing::IonisingGas gas;
  const long double rho0 = 1.0L, t0 = 0.1L;
  const ThermoPoint at = gas(rho0, t0);
  const HugoniotStart start{1.0L / rho0, at.pressure, at.energy, rho0, t0};
  const std::vector<long double> pressures = Pressures(at.pressure, 1e-4L, 1e9L, 100);
  const HugoniotCurve curve = TraceHugoniot(gas, start, pressures);
  ASSERT_EQ(curve.status, SolveStatus::kSolved) << curve.reason;
  ASSERT_EQ(curve.points.size(), pressures.size());
  long double most = 0.0L;
  for (const HugoniotPoint& point : curve.points) {
    // The energy relation solved for V at the point's own T: A = T (1 + Z),
    // P00 V^2 + (2 (E - E00) + A - P00 V00) V - A V00 = 0, its positive root
    // in the form without cancellation.
    const long double t = point.temperature;
    const long double a = t * (1.0L + gas.Z(t));
    const long double e = 1.5L * a + gas.i * gas.Z(t);
    const long double bq = 2.0L * (e - start.energy) + a - start.pressure * start.initialVolume;
    const long double v =
        2.0L * a * start.initialVolume /
        (bq + std::sqrt(bq * bq + 4.0L * start.pressure * a * start.initialVolume));
    EXPECT_TRUE(testing::Near(point.density * v, 1.0L, 1e-12L)) << "T " << t;
    EXPECT_TRUE(testing::Near(point.pressure * v / a, 1.0L, 1e-12L)) << "T " << t;
    most = std::max(most, point.density / rho0);
  }
  EXPECT_GT(most, 4.3L);  // the turn lies well past the ideal gas's 4
  const long double hot = curve.points.back().density / rho0;
  EXPECT_GT(hot, 4.0L);
  EXPECT_LT(hot, 4.01L);
  EXPECT_LT(hot, most);
}

TEST(HugoniotCurve, RefusesPressuresOutOfOrderAndStopsWhereTheModelEnds) {
  const auto ideal = [](long double rho, long double t) {
    return testing::IdealGas(5.0L / 3.0L, rho, t);
  };
  const HugoniotStart start{1.0L, 1.0L, 1.5L, 1.0L, 1.0L};
  for (const std::vector<long double>& bad :
       {std::vector<long double>{0.5L}, {1.0L}, {2.0L, 2.0L}, {3.0L, 2.0L}, {std::nanl("")}}) {
    const HugoniotCurve curve = TraceHugoniot(ideal, start, bad);
    EXPECT_EQ(curve.status, SolveStatus::kBadInput);
    EXPECT_EQ(curve.reason, "the pressures must grow from above the initial pressure");
  }
  // A model without states past three times the density: the strong
  // shocks (compression near 4) are out of its reach.
  const auto bounded = [&](long double rho, long double t) {
    ThermoPoint point = ideal(rho, t);
    if (rho > 3.0L) {
      point.ok = false;
      point.reason = "too dense for this model";
    }
    return point;
  };
  const HugoniotCurve curve = TraceHugoniot(bounded, start, Pressures(1.0L, 0.1L, 1e4L, 30));
  EXPECT_EQ(curve.status, SolveStatus::kNoConvergence);
  EXPECT_FALSE(curve.reason.empty());
  ASSERT_FALSE(curve.points.empty());
  EXPECT_LT(curve.points.size(), 30u);
  for (const HugoniotPoint& point : curve.points) EXPECT_LE(point.density, 3.0L);
}

}  // namespace
}  // namespace tfion
