// The equation of state's thermodynamics against Richardson-extrapolated
// differences of its own first-order values: P = rho^2 dF/drho, S = -dF/dT
// and E = F + T S (the total, and each part of one element), and C_V, dP/dT,
// dP/drho, the sound speed and Gamma, an independent check of the model's
// derivative equations (the cell's response, the ions', the mixture's).
#include <tfion/eos.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace tfion {
namespace {

EosState Solved(const std::string& material, long double density, long double temperatureEv) {
  EosRequest request;
  request.material.name = material;
  request.density = density;
  request.temperature = temperatureEv;
  return SolveEos(request);
}

// Richardson's extrapolation of central differences at steps h and h/2:
// exact to O(h^4).
long double Slope(const std::function<long double(long double)>& f, long double x, long double h) {
  const long double wide = (f(x + h) - f(x - h)) / (2.0L * h);
  const long double narrow = (f(x + h / 2.0L) - f(x - h / 2.0L)) / h;
  return (4.0L * narrow - wide) / 3.0L;
}

// A quantity's part (or the total) of a state.
using Part = long double (*)(const EosParts&);
struct Component {
  const char* name;
  Part part;  // nullptr: the total
};
const Component kComponents[] = {{"total", nullptr},
                                 {"electron", [](const EosParts& p) { return p.electron; }},
                                 {"ion", [](const EosParts& p) { return p.ion; }},
                                 {"bonding", [](const EosParts& p) { return p.bonding; }}};

long double Of(const Component& c, const EosState& s, long double EosState::*total,
               EosParts EosState::*parts) {
  return c.part ? c.part(s.*parts) : s.*total;
}

struct StateCase {
  const char* material;
  long double density;      // g/cm^3
  long double temperature;  // eV
  bool parts;               // one species: every part obeys the identities on its own
};

// Solid and fluid ions, compressed and expanded, cold to hot; a compound.
const StateCase kStates[] = {
    {"Al", 2.7L, 0.01L, true},   {"Al", 2.7L, 1.0L, true},    {"Al", 0.3L, 10.0L, true},
    {"Al", 30.0L, 300.0L, true}, {"Fe", 7.874L, 0.02L, true}, {"Fe", 20.0L, 50.0L, true},
    {"CH", 1.05L, 3.0L, false},  {"CH", 0.2L, 100.0L, false}, {"H2O", 2.0L, 20.0L, false},
};

class EosIdentities : public testing::TestWithParam<StateCase> {};

TEST_P(EosIdentities, FreeEnergyGivesPressureEntropyAndEnergy) {
  const StateCase& c = GetParam();
  const EosState s = Solved(c.material, c.density, c.temperature);
  ASSERT_EQ(s.status, Status::kOk) << s.reason;
  const long double rho = s.density, tK = s.temperatureK;
  const long double hRho = 1e-3L * rho, hT = 1e-2L * tK;
  for (const Component& comp : kComponents) {
    if (!c.parts && comp.part) continue;
    SCOPED_TRACE(comp.name);
    auto free = [&](long double density, long double kelvin) {
      const EosState t = Solved(c.material, density, kelvin / s.temperatureK * c.temperature);
      return Of(comp, t, &EosState::freeEnergy, &EosState::freeEnergyParts);
    };
    const long double f = Of(comp, s, &EosState::freeEnergy, &EosState::freeEnergyParts);
    const long double p = Of(comp, s, &EosState::pressure, &EosState::pressureParts);
    const long double e = Of(comp, s, &EosState::energy, &EosState::energyParts);
    const long double entropy = Of(comp, s, &EosState::entropy, &EosState::entropyParts);
    // 1 GPa cm^3/g = 1 MJ/kg: each identity compared on the scale of its terms.
    const long double scale = std::fabs(p) / rho + std::fabs(f) + std::fabs(tK * entropy) + 1e-6L;
    const long double dFdRho = Slope([&](long double x) { return free(x, tK); }, rho, hRho);
    EXPECT_NEAR(static_cast<double>(p / rho), static_cast<double>(rho * dFdRho),
                static_cast<double>(1e-8L * scale));
    EXPECT_NEAR(static_cast<double>(e), static_cast<double>(f + tK * entropy),
                static_cast<double>(1e-12L * scale));
    const long double dFdT = Slope([&](long double x) { return free(rho, x); }, tK, hT);
    EXPECT_NEAR(static_cast<double>(tK * entropy), static_cast<double>(-tK * dFdT),
                static_cast<double>(1e-8L * scale));
  }
}

TEST_P(EosIdentities, DerivativesMatchDifferencesOfTheState) {
  const StateCase& c = GetParam();
  const EosState s = Solved(c.material, c.density, c.temperature);
  ASSERT_EQ(s.status, Status::kOk) << s.reason;
  const long double rho = s.density, tK = s.temperatureK;
  auto at = [&](long double density, long double kelvin) {
    return Solved(c.material, density, kelvin / tK * c.temperature);
  };
  const long double hRho = 1e-3L * rho, hT = 1e-2L * tK;
  const auto pressure = [&](long double d, long double t) { return at(d, t).pressure; };
  const auto energy = [&](long double d, long double t) { return at(d, t).energy; };
  const auto entropy = [&](long double d, long double t) { return at(d, t).entropy; };
  const long double pRho = Slope([&](long double x) { return pressure(x, tK); }, rho, hRho);
  const long double pT = Slope([&](long double x) { return pressure(rho, x); }, tK, hT);
  const long double eT = Slope([&](long double x) { return energy(rho, x); }, tK, hT);
  const long double sRho = Slope([&](long double x) { return entropy(x, tK); }, rho, hRho);
  const long double sT = Slope([&](long double x) { return entropy(rho, x); }, tK, hT);
  // Differences of values good to ~1e-15 at steps of 1e-3 (rho) and 1e-2 (T)
  // agree with exact derivatives to a few 1e-9; a fault in a derivative
  // equation shows far above that.
  const auto near = [](long double model, long double difference, long double tolerance) {
    EXPECT_NEAR(static_cast<double>(model / difference), 1.0, static_cast<double>(tolerance))
        << static_cast<double>(model) << " vs " << static_cast<double>(difference);
  };
  near(s.heatCapacity, eT, 2e-8L);
  near(s.heatCapacity, tK * sT, 2e-8L);
  near(s.dPdT, pT, 2e-8L);
  near(s.dPdT, -rho * rho * sRho, 2e-8L);  // the Maxwell relation
  near(s.dPdRho, pRho, 2e-8L);
  near(s.soundSpeed * s.soundSpeed, pRho - pT * sRho / sT, 2e-8L);
  near(s.gruneisen, pT / (rho * eT), 2e-8L);
}

INSTANTIATE_TEST_SUITE_P(States, EosIdentities, testing::ValuesIn(kStates),
                         [](const testing::TestParamInfo<StateCase>& param) {
                           return std::string(param.param.material) + "_" +
                                  std::to_string(param.index);
                         });

}  // namespace
}  // namespace tfion
