// The liquid-vapour region of the whole equation of state: the critical
// point where the isotherm's slope and curvature vanish, checked on states
// solved afresh by SolveEos around it; the coexistence of an isotherm below
// it with equal pressure and Gibbs energy in the two phases; and the Maxwell
// construction in SolveEos: the lever rule inside, untouched outside.
#include <tfion/eos.h>
#include <tfion/hugoniot.h>
#include <tfion/many.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "api/eos_rules.h"
#include "api/model_curves.h"
#include "eos/coexistence.h"

namespace tfion {
namespace {

EosState StateAt(const std::string& material, long double density, long double temperatureEv,
                 bool maxwell = false) {
  EosRequest request;
  request.material.name = material;
  request.material.maxwell = maxwell;
  request.density = density;
  request.temperature = temperatureEv;
  return SolveEos(request);
}

TEST(LiquidVapour, TheCriticalPointIsWhereTheIsothermFlattens) {
  for (const char* material : {"Al", "Cu"}) {
    SCOPED_TRACE(material);
    MaterialRequest request;
    request.name = material;
    const CriticalPoint critical = SolveCriticalPoint(request);
    ASSERT_EQ(critical.status, Status::kOk) << critical.reason;
    const long double rho = critical.density, t = critical.temperatureEv;
    EXPECT_NEAR(static_cast<double>(critical.temperatureK / (t * 11604.51812L)), 1.0, 1e-9);
    const EosState at = StateAt(material, rho, t);
    ASSERT_EQ(at.status, Status::kOk);
    EXPECT_NEAR(static_cast<double>(at.pressure / critical.pressure), 1.0, 1e-12);
    // The slope 0 against its own scale P/rho, and the curvature 0: central
    // differences of dP/drho at 1e-3 of rho, against dP/drho's change over it.
    const long double scale = critical.pressure / rho;
    EXPECT_LT(std::fabs(at.dPdRho), 1e-6L * scale);
    const long double h = 1e-3L * rho;
    const long double up = StateAt(material, rho + h, t).dPdRho;
    const long double down = StateAt(material, rho - h, t).dPdRho;
    EXPECT_LT(std::fabs(up - down), 1e-3L * std::fabs(up + down) + 1e-9L * scale);
    // 1e-6 colder the isotherm falls near rho_c; 1e-6 hotter it rises everywhere near it.
    EXPECT_LT(StateAt(material, rho, t * (1.0L - 1e-6L)).dPdRho, 0.0L);
    for (int k = -20; k <= 20; ++k) {
      EXPECT_GT(StateAt(material, rho * (1.0L + 0.005L * k), t * (1.0L + 1e-6L)).dPdRho, 0.0L) << k;
    }
    EXPECT_LT(rho, ReferenceOf(request).referenceDensity);
  }
}

TEST(LiquidVapour, WithoutTheBondingCorrectionThereIsNoLoop) {
  MaterialRequest request;
  request.name = "Al";
  request.bonding = false;
  const CriticalPoint critical = SolveCriticalPoint(request);
  EXPECT_EQ(critical.status, Status::kNoConvergence);
  EXPECT_EQ(critical.reason.rfind("Al has no critical point: ", 0), 0u) << critical.reason;
}

TEST(LiquidVapour, CoexistingPhasesHaveEqualPressureAndGibbsEnergy) {
  MaterialRead read;
  MaterialRequest request;
  request.name = "Al";
  ASSERT_EQ(ReadMaterialRequest(request, EosNames(), &read).status, Status::kOk);
  const EosModel model = PrepareEosModel(read.material, read.choice);
  ASSERT_EQ(model.status, SolveStatus::kSolved);
  const LoopRange range = LoopRangeOf(model);
  for (long double t : {0.3L, 0.5L, 0.8L}) {
    SCOPED_TRACE(static_cast<double>(t));
    const Coexistence c = FindCoexistence(ModelFunction(model), t, range.low, range.high);
    ASSERT_EQ(c.status, SolveStatus::kSolved) << c.reason;
    ASSERT_TRUE(c.loop);
    EXPECT_LT(c.vapourDensity, c.liquidDensity);
    const EosState vapour = StateAt("Al", c.vapourDensity, t);
    const EosState liquid = StateAt("Al", c.liquidDensity, t);
    EXPECT_NEAR(static_cast<double>(vapour.pressure / liquid.pressure), 1.0, 1e-10);
    const long double gv = vapour.freeEnergy + vapour.pressure / c.vapourDensity;
    const long double gl = liquid.freeEnergy + liquid.pressure / c.liquidDensity;
    EXPECT_LT(std::fabs(gv - gl), 1e-10L * (std::fabs(gv) + std::fabs(gl)));
    EXPECT_GT(vapour.dPdRho, 0.0L);  // each phase stable on its own
    EXPECT_GT(liquid.dPdRho, 0.0L);

    // Inside, the construction: the lever rule on every quantity.
    const long double x = 0.4L;  // the vapour's mass fraction
    const long double rho = 1.0L / (x / c.vapourDensity + (1.0L - x) / c.liquidDensity);
    const EosState raw = StateAt("Al", rho, t);
    const EosState two = StateAt("Al", rho, t, true);
    ASSERT_EQ(two.status, Status::kOk) << two.reason;
    EXPECT_EQ(two.phase, Phase::kTwoPhase);
    EXPECT_NE(raw.phase, Phase::kTwoPhase);
    EXPECT_EQ(two.dPdRho, 0.0L);
    EXPECT_NEAR(static_cast<double>(two.pressure / liquid.pressure), 1.0, 1e-10);
    const auto lever = [&](long double v, long double l) { return x * v + (1.0L - x) * l; };
    EXPECT_NEAR(static_cast<double>(two.energy),
                static_cast<double>(lever(vapour.energy, liquid.energy)), 1e-10);
    EXPECT_NEAR(static_cast<double>(two.entropy),
                static_cast<double>(lever(vapour.entropy, liquid.entropy)), 1e-14);
    EXPECT_NEAR(static_cast<double>(two.energyParts.bonding),
                static_cast<double>(lever(vapour.energyParts.bonding, liquid.energyParts.bonding)),
                1e-10);
    // C_V against the difference of the construction's energies at T +- dT.
    const long double dt = 1e-5L * t;
    const long double cv =
        (StateAt("Al", rho, t + dt, true).energy - StateAt("Al", rho, t - dt, true).energy) /
        (2.0L * dt * 11604.51812L);
    EXPECT_NEAR(static_cast<double>(two.heatCapacity / cv), 1.0, 1e-5);
    EXPECT_GT(two.heatCapacity, lever(vapour.heatCapacity, liquid.heatCapacity));
    EXPECT_TRUE(std::isfinite(two.soundSpeed));
    // Outside the coexistence the construction changes nothing.
    for (long double outside : {0.5L * c.vapourDensity, 1.05L * c.liquidDensity, 3.0L}) {
      const EosState plain = StateAt("Al", outside, t);
      const EosState with = StateAt("Al", outside, t, true);
      EXPECT_EQ(plain.pressure, with.pressure);
      EXPECT_EQ(plain.energy, with.energy);
      EXPECT_EQ(plain.phase, with.phase);
    }
  }
}

TEST(LiquidVapour, ManyStatesTakeTheConstructionAsOneStateDoes) {
  std::vector<EosRequest> requests;
  for (long double rho : {0.5L, 1.5L, 2.5L, 3.0L}) {
    EosRequest request;
    request.material.name = "Al";
    request.material.maxwell = true;
    request.density = rho;
    request.temperature = 0.5L;
    requests.push_back(request);
  }
  ManyOptions options;
  options.threads = 2;
  const std::vector<EosState> many = SolveEosMany(requests, options);
  ASSERT_EQ(many.size(), requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const EosState one = SolveEos(requests[i]);
    EXPECT_EQ(many[i].status, one.status);
    EXPECT_EQ(many[i].phase, one.phase);
    EXPECT_EQ(many[i].pressure, one.pressure);
    EXPECT_EQ(many[i].energy, one.energy);
    EXPECT_EQ(many[i].heatCapacity, one.heatCapacity);
  }
  EXPECT_EQ(many[1].phase, Phase::kTwoPhase);  // 1.5 g/cm^3 at 0.5 eV is inside
  EXPECT_NE(many[3].phase, Phase::kTwoPhase);  // 3 g/cm^3 is above rho0
}

TEST(LiquidVapour, InsideTheLoopWithoutTheConstructionTheSlopeStaysNegative) {
  const EosState raw = StateAt("Al", 1.5L, 0.3L);
  ASSERT_EQ(raw.status, Status::kOk);
  EXPECT_LT(raw.dPdRho, 0.0L);
  EXPECT_NE(raw.phase, Phase::kTwoPhase);
}

}  // namespace
}  // namespace tfion
