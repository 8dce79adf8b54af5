// The Hugoniot of the whole equation of state: every point, re-solved by
// SolveEos at its density and temperature, satisfies the Rankine-Hugoniot
// relations; weak shocks start at the initial state and travel at its
// sound speed; strong ones turn past compression 4 and come back to it;
// a porous start; the refusals in the request's own words.
#include <tfion/hugoniot.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace tfion {
namespace {

EosState StateAt(const std::string& material, long double density, long double temperatureEv) {
  EosRequest request;
  request.material.name = material;
  request.density = density;
  request.temperature = temperatureEv;
  return SolveEos(request);
}

HugoniotRequest Request(const std::string& material) {
  HugoniotRequest request;
  request.material.name = material;
  return request;
}

TEST(Hugoniot, EveryPointSatisfiesTheRankineHugoniotRelations) {
  const struct {
    const char* material;
    std::optional<Number> initialDensity;  // none: rho0; below rho0: porous
  } cases[] = {{"Al", std::nullopt},  {"Cu", std::nullopt},       {"CH", std::nullopt},
               {"H2O", std::nullopt}, {"Al", TextNumber("1.35")}, {"Fe", TextNumber("9")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.material);
    HugoniotRequest request = Request(c.material);
    request.initialDensity = c.initialDensity;
    request.points = 30;
    const Hugoniot h = SolveHugoniot(request);
    ASSERT_EQ(h.status, Status::kOk) << h.reason;
    ASSERT_EQ(h.points.size(), 30u);
    EXPECT_NEAR(static_cast<double>(h.points.back().pressure / 1e5L), 1.0, 1e-13);
    const long double v00 = 1.0L / h.initialDensity;
    for (const HugoniotState& p : h.points) {
      const EosState state = StateAt(c.material, p.density, p.temperatureEv);
      ASSERT_EQ(state.status, Status::kOk) << state.reason;
      EXPECT_NEAR(static_cast<double>(state.pressure / p.pressure), 1.0, 1e-12);
      const long double jump = p.pressure - h.initialPressure;
      EXPECT_NEAR(static_cast<double>(jump / (h.initialDensity * p.shockSpeed * p.particleSpeed)),
                  1.0, 1e-12);
      const long double kinetic = 0.5L * p.particleSpeed * p.particleSpeed;
      const long double work = h.initialPressure * (v00 - 1.0L / p.density);
      const long double gap = state.energy - h.initialEnergy - kinetic - work;
      // To 1e-10 of u_p^2 / 2 in shocks above 10 GPa, and the state solved
      // afresh to the rounding of its energies (1e-16 of a cell's unshifted
      // energy, 1e-11 MJ/kg for iron); in weaker ones to that rounding alone
      // (1e-12 of the unshifted energy at most).
      EXPECT_LT(std::fabs(gap), jump > 10.0L ? 1e-10L * kinetic + 1e-11L : 1e-8L + 1e-10L * kinetic)
          << "P " << static_cast<double>(p.pressure);
      EXPECT_NEAR(static_cast<double>(p.compression / (p.density * v00)), 1.0, 1e-15);
    }
    for (std::size_t k = 1; k < h.points.size(); ++k) {
      EXPECT_GT(h.points[k].pressure, h.points[k - 1].pressure);
      EXPECT_GT(h.points[k].temperatureEv, h.points[k - 1].temperatureEv);
      EXPECT_GT(h.points[k].shockSpeed, h.points[k - 1].shockSpeed);
    }
  }
}

TEST(Hugoniot, WeakShocksStartAtTheInitialStateAndTravelAtItsSoundSpeed) {
  // The least pressures compress by about 3e-4.
  const struct {
    const char* material;
    const char* least;  // GPa
  } cases[] = {{"Al", "0.02"}, {"Cu", "0.05"}, {"H2O", "0.001"}};
  for (const auto& [material, least] : cases) {
    SCOPED_TRACE(material);
    HugoniotRequest request = Request(material);
    request.pressureMax = TextNumber("100");
    request.pressureMin = TextNumber(least);
    request.points = 50;
    const Hugoniot h = SolveHugoniot(request);
    ASSERT_EQ(h.status, Status::kOk) << h.reason;
    const EosState at = StateAt(material, h.initialDensity, h.initialTemperatureEv);
    ASSERT_EQ(at.status, Status::kOk);
    EXPECT_EQ(h.initialPressure, at.pressure);
    EXPECT_NEAR(static_cast<double>(h.initialTemperatureEv * 11604.51812L), 293.0, 1e-6);
    // U_s = c_s + s u_p + ...: the first two points give c_s by their line.
    const HugoniotState& a = h.points[0];
    const HugoniotState& b = h.points[1];
    const long double slope = (b.shockSpeed - a.shockSpeed) / (b.particleSpeed - a.particleSpeed);
    const long double c0 = a.shockSpeed - slope * a.particleSpeed;
    EXPECT_NEAR(static_cast<double>(c0 / at.soundSpeed), 1.0, 1e-5);
    EXPECT_GT(slope, 0.5L);  // Hugoniot slopes s of solids and liquids: 1 to 2
    EXPECT_LT(slope, 3.0L);
    EXPECT_LT(a.compression - 1.0L, 1e-3L);
    EXPECT_NEAR(static_cast<double>(a.temperatureEv / h.initialTemperatureEv), 1.0, 1e-3);
  }
}

TEST(Hugoniot, StrongShocksTurnPastFourAndComeBack) {
  HugoniotRequest request = Request("Al");
  request.pressureMax = TextNumber("1e7");
  request.points = 60;
  const Hugoniot h = SolveHugoniot(request);
  ASSERT_EQ(h.status, Status::kOk) << h.reason;
  const auto most = std::max_element(
      h.points.begin(), h.points.end(),
      [](const HugoniotState& x, const HugoniotState& y) { return x.compression < y.compression; });
  // Ionisation takes energy that would heat: the turn lies past 4 ...
  EXPECT_GT(most->compression, 4.5L);
  EXPECT_LT(most->pressure, 1e6L);
  // ... and after it the compression falls back towards the ideal gas's 4.
  for (auto p = most + 1; p != h.points.end(); ++p) EXPECT_LT(p->compression, (p - 1)->compression);
  EXPECT_GT(h.points.back().compression, 4.0L);
  EXPECT_LT(h.points.back().compression, 4.1L);
  // Hotter still, within 0.01 of 4: the nuclei and electrons an ideal gas
  // but for the ions' fluid term, which fades only as (T_m / T)^(1/3).
  request.pressureMax = TextNumber("1e10");
  request.points = 20;
  const Hugoniot hot = SolveHugoniot(request);
  ASSERT_EQ(hot.status, Status::kOk) << hot.reason;
  EXPECT_NEAR(static_cast<double>(hot.points.back().compression), 4.0, 0.01);
}

TEST(Hugoniot, APorousStartCompactsFirst) {
  HugoniotRequest request = Request("Al");
  request.initialDensity = TextNumber("1.35");
  request.pressureMax = TextNumber("1000");
  request.points = 20;
  const Hugoniot h = SolveHugoniot(request);
  ASSERT_EQ(h.status, Status::kOk) << h.reason;
  EXPECT_EQ(h.initialPressure, 0.0L);
  EXPECT_EQ(h.initialDensity, 1.35L);
  // The weakest shock leaves the grains at about their own density, rho0.
  const MaterialReference reference = ReferenceOf(request.material);
  EXPECT_NEAR(static_cast<double>(h.points.front().density / reference.referenceDensity), 1.0,
              1e-2);
  // And heats far more than the full-density material at the same pressure.
  HugoniotRequest solid = Request("Al");
  solid.pressureMax = request.pressureMax;
  solid.points = 20;
  const Hugoniot full = SolveHugoniot(solid);
  ASSERT_EQ(full.status, Status::kOk) << full.reason;
  EXPECT_GT(h.points.back().temperatureEv, 2.0L * full.points.back().temperatureEv);
  EXPECT_LT(h.points.back().density, full.points.back().density);
}

TEST(Hugoniot, RefusesWhatItCannotSolve) {
  const auto with = [](auto change) {
    HugoniotRequest request = Request("Al");
    change(request);
    return request;
  };
  const struct {
    HugoniotRequest request;
    Status status;
    std::string reason;  // the whole reason, or its start when it ends in "..."
  } cases[] = {
      {Request("Xx"), Status::kBadInput, "unknown element 'Xx' in 'Xx'"},
      {with([](HugoniotRequest& r) { r.initialDensity = TextNumber("-1"); }), Status::kBadInput,
       "the initial density must be greater than 0"},
      {with([](HugoniotRequest& r) { r.initialDensity = TextNumber("nan"); }), Status::kBadInput,
       "the initial density must be a finite number"},
      {with([](HugoniotRequest& r) { r.initialTemperature = TextNumber("0"); }), Status::kBadInput,
       "the initial temperature must be greater than 0"},
      {with([](HugoniotRequest& r) { r.pressureMax = TextNumber("inf"); }), Status::kBadInput,
       "the pressure maximum must be a finite number"},
      {with([](HugoniotRequest& r) { r.pressureMin = TextNumber("2e5"); }), Status::kBadInput,
       "the least pressure must be below the pressure maximum"},
      {with([](HugoniotRequest& r) { r.points = 0; }), Status::kBadInput,
       "the number of points must be at least 1"},
      {with([](HugoniotRequest& r) { r.pressureMax = TextNumber("0.1"); }), Status::kBadInput,
       "the pressure maximum (0.1 GPa) must be above the initial pressure (..."},
      // Strong shocks whose cells pass the range of extended numbers.
      {with([](HugoniotRequest& r) { r.pressureMax = TextNumber("1e1000"); }),
       Status::kNoConvergence, "the Hugoniot of Al reaches ..."},
  };
  for (const auto& c : cases) {
    const Hugoniot h = SolveHugoniot(c.request);
    EXPECT_EQ(h.status, c.status) << c.reason;
    EXPECT_TRUE(h.points.empty() || h.status == Status::kNoConvergence);
    const bool prefix = c.reason.size() > 3 && c.reason.substr(c.reason.size() - 3) == "...";
    if (prefix) {
      EXPECT_EQ(h.reason.substr(0, c.reason.size() - 3), c.reason.substr(0, c.reason.size() - 3));
    } else {
      EXPECT_EQ(h.reason, c.reason);
      EXPECT_EQ(CheckHugoniot(c.request).reason, c.reason);
    }
  }
}

}  // namespace
}  // namespace tfion
