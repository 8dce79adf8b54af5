// The equation of state through <tfion/c.h>: each C field the C++ state's
// (in double, and bit for bit in long double), the hot material's ideal
// plasma, the Hugoniot's points on the Rankine-Hugoniot relations, bad
// input with the C++ interface's reasons, and buffers shorter than the
// result (reasons, the source, the Hugoniot's points).
#include <tfion/c.h>
#include <tfion/eos.h>
#include <tfion/hugoniot.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "capi/c_call.h"

namespace tfion {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The C options of a MaterialRequest's fields (NaN where none is given).
tfion_material_options Options(double rho0, double b0, bool bonding, bool maxwell) {
  return tfion_material_options{rho0, b0, bonding ? 1 : 0, maxwell ? 1 : 0};
}

MaterialRequest Material(const char* name, const tfion_material_options& o) {
  MaterialRequest m;
  m.name = name;
  if (!std::isnan(o.reference_density)) m.referenceDensity = o.reference_density;
  if (!std::isnan(o.bulk_modulus)) m.bulkModulus = o.bulk_modulus;
  m.bonding = o.bonding != 0;
  m.maxwell = o.maxwell != 0;
  return m;
}

// A state asked of the C interface.
struct StateCase {
  const char* material;
  double density;      // g/cm^3
  double temperature;  // eV
  tfion_material_options options;
};

// The C++ state of a C call's arguments.
EosState CxxState(const char* material, double density, double temperature,
                  const tfion_material_options& options) {
  EosRequest request;
  request.material = Material(material, options);
  request.density = static_cast<long double>(density);
  request.temperature = static_cast<long double>(temperature);
  return SolveEos(request);
}

// NaN equals NaN here: the sound speed inside a van der Waals loop.
template <typename Real>
bool Same(Real c, long double cxx) {
  if (std::isnan(cxx)) return std::isnan(c);
  return c == static_cast<Real>(cxx);
}

template <typename CEos>
void ExpectEveryField(const CEos& c, const EosState& s) {
  const struct {
    const char* name;
    decltype(c.z) value;
    long double expected;
  } fields[] = {
      {"z", c.z, s.z},
      {"molar_mass", c.molar_mass, s.molarMass},
      {"density", c.density, s.density},
      {"temperature_ev", c.temperature_ev, s.temperatureEv},
      {"temperature_k", c.temperature_k, s.temperatureK},
      {"zstar", c.zstar, s.zstar},
      {"pressure", c.pressure, s.pressure},
      {"pressure electron", c.pressure_parts.electron, s.pressureParts.electron},
      {"pressure ion", c.pressure_parts.ion, s.pressureParts.ion},
      {"pressure bonding", c.pressure_parts.bonding, s.pressureParts.bonding},
      {"energy", c.energy, s.energy},
      {"energy electron", c.energy_parts.electron, s.energyParts.electron},
      {"energy ion", c.energy_parts.ion, s.energyParts.ion},
      {"energy bonding", c.energy_parts.bonding, s.energyParts.bonding},
      {"free_energy", c.free_energy, s.freeEnergy},
      {"free_energy electron", c.free_energy_parts.electron, s.freeEnergyParts.electron},
      {"free_energy ion", c.free_energy_parts.ion, s.freeEnergyParts.ion},
      {"free_energy bonding", c.free_energy_parts.bonding, s.freeEnergyParts.bonding},
      {"entropy", c.entropy, s.entropy},
      {"entropy electron", c.entropy_parts.electron, s.entropyParts.electron},
      {"entropy ion", c.entropy_parts.ion, s.entropyParts.ion},
      {"entropy bonding", c.entropy_parts.bonding, s.entropyParts.bonding},
      {"heat_capacity", c.heat_capacity, s.heatCapacity},
      {"dp_dt", c.dp_dt, s.dPdT},
      {"dp_drho", c.dp_drho, s.dPdRho},
      {"sound_speed", c.sound_speed, s.soundSpeed},
      {"gruneisen", c.gruneisen, s.gruneisen},
      {"relative_error", c.relative_error, s.relativeError},
  };
  for (const auto& f : fields) EXPECT_TRUE(Same(f.value, f.expected)) << f.name;
  const int phases[] = {TFION_SOLID, TFION_FLUID, TFION_TWO_PHASE};
  EXPECT_EQ(c.phase, phases[static_cast<int>(s.phase)]);
}

TEST(CEos, EveryFieldIsTheCxxStatesInDoubleAndBitForBitInLongDouble) {
  const StateCase cases[] = {
      {"Al", 2.7, 0.0, tfion_material_default_options()},
      {"13", 1.0, 100.0, tfion_material_default_options()},
      {"CH", 1.05, 10.0, tfion_material_default_options()},
      {"H2O", 1.0, 1.0, tfion_material_default_options()},
      {"Fe", 7.874, 0.5, Options(7.9, 170.0, true, false)},
      {"Cu", 8.96, 20.0, Options(kNaN, kNaN, false, false)},
      {"Al", 0.3, 0.5, Options(kNaN, kNaN, true, true)},   // inside the liquid-vapour region
      {"Al", 0.3, 0.5, Options(kNaN, kNaN, true, false)},  // its van der Waals loop
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.material) + " at " + std::to_string(k.density));
    const EosState expected = CxxState(k.material, k.density, k.temperature, k.options);
    ASSERT_EQ(expected.status, Status::kOk) << expected.reason;
    tfion_eos c;
    tfion_eos_l l;
    char reason[128] = "unwritten";
    ASSERT_EQ(tfion_eos_solve(k.material, k.density, k.temperature, &k.options, &c, reason,
                              sizeof reason),
              TFION_OK);
    EXPECT_STREQ(reason, "");
    ExpectEveryField(c, expected);
    ASSERT_EQ(
        tfion_eos_solve_l(k.material, static_cast<long double>(k.density),
                          static_cast<long double>(k.temperature), &k.options, &l, nullptr, 0),
        TFION_OK);
    ExpectEveryField(l, expected);
  }
  // NULL options are the defaults, and a NULL state is allowed.
  tfion_eos with_null, with_defaults;
  const tfion_material_options defaults = tfion_material_default_options();
  ASSERT_EQ(tfion_eos_solve("Al", 2.0, 3.0, nullptr, &with_null, nullptr, 0), TFION_OK);
  ASSERT_EQ(tfion_eos_solve("Al", 2.0, 3.0, &defaults, &with_defaults, nullptr, 0), TFION_OK);
  // Field by field: a struct's padding bytes are no part of its value.
  const EosState expected = CxxState("Al", 2.0, 3.0, defaults);
  ExpectEveryField(with_null, expected);
  ExpectEveryField(with_defaults, expected);
  EXPECT_EQ(tfion_eos_solve("Al", 2.0, 3.0, nullptr, nullptr, nullptr, 0), TFION_OK);
  EXPECT_TRUE(std::isnan(defaults.reference_density) && std::isnan(defaults.bulk_modulus));
  EXPECT_EQ(defaults.bonding, 1);
  EXPECT_EQ(defaults.maxwell, 0);
}

// Hot and dilute, the material is an ideal plasma of nuclei and Z free
// electrons: P = (rho / m) (1 + Z) k T, C_V = (3/2)(1 + Z) k / m, Gamma =
// 2/3 and c_s^2 = (5/3) P / rho, with m the mass of an atom. The
// Coulomb and degeneracy corrections fall as the plasma parameter and the
// degeneracy (~1e-3 here); 3e-3 covers them.
TEST(CEos, TheHotDiluteMaterialIsTheIdealPlasma) {
  constexpr double kAvogadro = 6.02214076e23;        // 1/mol, exact
  constexpr double kElectronVolt = 1.602176634e-19;  // J, exact
  constexpr double kBoltzmann = 1.380649e-23;        // J/K, exact
  const struct {
    const char* material;
    double z;
    double molarMass;  // g/mol, standard atomic weight
  } cases[] = {{"Al", 13, 26.9815384}, {"C", 6, 12.011}, {"H", 1, 1.008}};
  const double density = 0.01;       // g/cm^3
  const double temperature = 1.0e5;  // eV
  for (const auto& k : cases) {
    SCOPED_TRACE(k.material);
    tfion_eos s;
    const tfion_material_options options = Options(kNaN, kNaN, false, false);
    ASSERT_EQ(tfion_eos_solve(k.material, density, temperature, &options, &s, nullptr, 0),
              TFION_OK);
    EXPECT_NEAR(s.molar_mass / k.molarMass, 1.0, 1e-3);
    EXPECT_NEAR(s.zstar / k.z, 1.0, 3e-3);
    const double atomsPerKg = 1e3 * kAvogadro / k.molarMass;
    const double pressure = density * 1e3 * atomsPerKg * (1 + k.z) * temperature * kElectronVolt;
    EXPECT_NEAR(s.pressure * 1e9 / pressure, 1.0, 3e-3);
    const double cv = 1.5 * (1 + k.z) * kBoltzmann * atomsPerKg;  // J/(kg K)
    EXPECT_NEAR(s.heat_capacity * 1e6 / cv, 1.0, 3e-3);
    EXPECT_NEAR(s.gruneisen, 2.0 / 3.0, 3e-3);
    const double sound = std::sqrt(5.0 / 3.0 * s.pressure / density);  // km/s from GPa, g/cm^3
    EXPECT_NEAR(s.sound_speed / sound, 1.0, 3e-3);
    EXPECT_EQ(s.phase, TFION_FLUID);
  }
}

TEST(CEos, BadInputIsRefusedWithTheCxxReasonAndNothingWritten) {
  const StateCase cases[] = {
      {"Xx", 1.0, 1.0, tfion_material_default_options()},
      {"C0H", 1.0, 1.0, tfion_material_default_options()},
      {"Al", 0.0, 1.0, tfion_material_default_options()},
      {"Al", -2.7, 1.0, tfion_material_default_options()},
      {"Al", 2.7, -1.0, tfion_material_default_options()},
      {"Al", kNaN, 1.0, tfion_material_default_options()},
      {"Al", 2.7, kInf, tfion_material_default_options()},
      {"Al", 2.7, 1.0, Options(-1.0, kNaN, true, false)},
      {"Al", 2.7, 1.0, Options(kNaN, kInf, true, false)},
      {"", 2.7, 1.0, tfion_material_default_options()},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.material) + " " + std::to_string(k.density) + " " +
                 std::to_string(k.temperature));
    const EosState expected = CxxState(k.material, k.density, k.temperature, k.options);
    ASSERT_EQ(expected.status, Status::kBadInput);
    ASSERT_FALSE(expected.reason.empty());
    tfion_eos s;
    std::memset(&s, 0x5a, sizeof s);
    tfion_eos untouched;
    std::memcpy(&untouched, &s, sizeof s);
    char reason[256];
    EXPECT_EQ(tfion_eos_solve(k.material, k.density, k.temperature, &k.options, &s, reason,
                              sizeof reason),
              TFION_BAD_INPUT);
    EXPECT_EQ(reason, expected.reason);
    EXPECT_EQ(std::memcmp(&s, &untouched, sizeof s), 0);
  }
  char reason[64];
  EXPECT_EQ(tfion_eos_solve(nullptr, 1.0, 1.0, nullptr, nullptr, reason, sizeof reason),
            TFION_BAD_INPUT);
  EXPECT_STREQ(reason, "the material is a null pointer");
  EXPECT_EQ(tfion_eos_reference(nullptr, nullptr, nullptr, nullptr, 0, reason, sizeof reason),
            TFION_BAD_INPUT);
  EXPECT_STREQ(reason, "the material is a null pointer");
  EXPECT_EQ(
      tfion_eos_hugoniot(nullptr, nullptr, nullptr, nullptr, nullptr, 0, reason, sizeof reason),
      TFION_BAD_INPUT);
  EXPECT_STREQ(reason, "the material is a null pointer");
}

TEST(CEos, AReasonIsCutToAShortBuffer) {
  const std::string full = CxxState("Xx", 1.0, 1.0, tfion_material_default_options()).reason;
  ASSERT_GT(full.size(), 5u);
  char reason[6] = "-----";
  EXPECT_EQ(tfion_eos_solve("Xx", 1.0, 1.0, nullptr, nullptr, reason, sizeof reason),
            TFION_BAD_INPUT);
  EXPECT_EQ(std::string(reason), full.substr(0, 5));
}

TEST(CEos, TheReferenceIsReferenceOfsWithItsSourceCutToTheBuffer) {
  const struct {
    const char* material;
    tfion_material_options options;
  } cases[] = {
      {"Al", tfion_material_default_options()},
      {"H2O", tfion_material_default_options()},
      {"Fe", Options(8.0, 150.0, true, false)},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.material);
    const MaterialReference expected = ReferenceOf(Material(k.material, k.options));
    ASSERT_EQ(expected.status, Status::kOk) << expected.reason;
    tfion_material_reference r;
    char source[512], reason[64];
    ASSERT_EQ(tfion_eos_reference(k.material, &k.options, &r, source, sizeof source, reason,
                                  sizeof reason),
              TFION_OK);
    EXPECT_STREQ(reason, "");
    EXPECT_EQ(source, expected.source.substr(0, sizeof source - 1));
    EXPECT_EQ(r.z, static_cast<double>(expected.z));
    EXPECT_EQ(r.molar_mass, static_cast<double>(expected.molarMass));
    EXPECT_EQ(r.reference_density, static_cast<double>(expected.referenceDensity));
    EXPECT_EQ(r.bulk_modulus, static_cast<double>(expected.bulkModulus));
    EXPECT_EQ(r.cohesive_energy, static_cast<double>(expected.cohesiveEnergy));
    EXPECT_TRUE(Same(r.measured_cohesive_energy, expected.measuredCohesiveEnergy));
    if (!std::isnan(k.options.reference_density)) {
      EXPECT_EQ(r.reference_density, k.options.reference_density);
      EXPECT_EQ(r.bulk_modulus, k.options.bulk_modulus);
    }
    char short_source[4] = "---";
    ASSERT_EQ(tfion_eos_reference(k.material, &k.options, nullptr, short_source,
                                  sizeof short_source, nullptr, 0),
              TFION_OK);
    EXPECT_EQ(std::string(short_source), expected.source.substr(0, 3));
  }
}

// Each C point is the C++ curve's, and each satisfies the jump relations in
// the units themselves: GPa = (g/cm^3)(km/s)^2 and MJ/kg = (km/s)^2 = GPa cm^3/g.
TEST(CEos, TheHugoniotIsSolveHugoniotsAndKeepsTheJumpRelations) {
  tfion_hugoniot_settings settings = tfion_hugoniot_default_settings();
  EXPECT_EQ(settings.points, 100);
  EXPECT_TRUE(std::isnan(settings.initial_density) && std::isnan(settings.pressure_max));
  settings.points = 12;
  settings.pressure_max = 1e4;
  HugoniotRequest request;
  request.material.name = "Al";
  request.points = 12;
  request.pressureMax = 1e4L;
  const Hugoniot expected = SolveHugoniot(request);
  ASSERT_EQ(expected.status, Status::kOk) << expected.reason;
  ASSERT_EQ(expected.points.size(), 12u);
  tfion_hugoniot curve;
  std::vector<tfion_hugoniot_point> points(12);
  char reason[128];
  ASSERT_EQ(tfion_eos_hugoniot("Al", nullptr, &settings, &curve, points.data(), points.size(),
                               reason, sizeof reason),
            TFION_OK)
      << reason;
  EXPECT_EQ(curve.points, 12u);
  EXPECT_EQ(curve.initial_density, static_cast<double>(expected.initialDensity));
  EXPECT_EQ(curve.initial_temperature_ev, static_cast<double>(expected.initialTemperatureEv));
  EXPECT_EQ(curve.initial_pressure, static_cast<double>(expected.initialPressure));
  EXPECT_EQ(curve.initial_energy, static_cast<double>(expected.initialEnergy));
  for (std::size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(i);
    const tfion_hugoniot_point& p = points[i];
    const HugoniotState& e = expected.points[i];
    EXPECT_EQ(p.density, static_cast<double>(e.density));
    EXPECT_EQ(p.compression, static_cast<double>(e.compression));
    EXPECT_EQ(p.temperature_ev, static_cast<double>(e.temperatureEv));
    EXPECT_EQ(p.pressure, static_cast<double>(e.pressure));
    EXPECT_EQ(p.energy, static_cast<double>(e.energy));
    EXPECT_EQ(p.shock_speed, static_cast<double>(e.shockSpeed));
    EXPECT_EQ(p.particle_speed, static_cast<double>(e.particleSpeed));
    const double rho00 = curve.initial_density, p0 = curve.initial_pressure;
    EXPECT_NEAR((p.pressure - p0) / (rho00 * p.shock_speed * p.particle_speed), 1.0, 1e-12);
    EXPECT_NEAR(p.density * (p.shock_speed - p.particle_speed) / (rho00 * p.shock_speed), 1.0,
                1e-12);  // mass
    if (p.pressure > 10.0) {
      const double jump = p.particle_speed * p.particle_speed / 2;
      EXPECT_NEAR(p.energy - curve.initial_energy, jump + p0 * (1 / rho00 - 1 / p.density),
                  1e-9 * jump);
    }
    if (i > 0) {
      EXPECT_GT(p.pressure, points[i - 1].pressure);
    }
  }
  EXPECT_NEAR(points.back().pressure, 1e4, 1e-9 * 1e4);
}

TEST(CEos, AShortPointsBufferTakesTheFirstPointsAndTheCountSaysHowMany) {
  tfion_hugoniot_settings settings = tfion_hugoniot_default_settings();
  settings.points = 6;
  settings.pressure_max = 1e3;
  std::vector<tfion_hugoniot_point> all(6), few(2);
  tfion_hugoniot curve;
  ASSERT_EQ(
      tfion_eos_hugoniot("Cu", nullptr, &settings, &curve, all.data(), all.size(), nullptr, 0),
      TFION_OK);
  ASSERT_EQ(
      tfion_eos_hugoniot("Cu", nullptr, &settings, &curve, few.data(), few.size(), nullptr, 0),
      TFION_OK);
  EXPECT_EQ(curve.points, 6u);
  EXPECT_EQ(std::memcmp(few.data(), all.data(), 2 * sizeof(tfion_hugoniot_point)), 0);
  curve.points = 0;
  EXPECT_EQ(tfion_eos_hugoniot("Cu", nullptr, &settings, &curve, nullptr, 0, nullptr, 0), TFION_OK);
  EXPECT_EQ(curve.points, 6u);
  char reason[64];
  EXPECT_EQ(tfion_eos_hugoniot("Cu", nullptr, &settings, &curve, nullptr, 3, reason, sizeof reason),
            TFION_BAD_INPUT);
  EXPECT_STREQ(reason, "the points are a null pointer");
}

// A Hugoniot asked what the C++ interface refuses or cannot reach ends with
// its status and reason.
TEST(CEos, AHugoniotThatCannotBeSolvedHasTheCxxStatusAndReason) {
  const struct {
    double initialDensity;
    double pressureMax;
    int points;
  } cases[] = {
      {kNaN, -5.0, 100},  // below the initial pressure
      {-1.0, kNaN, 100},  // no density
      {kNaN, kNaN, 0},    // no points
      {kNaN, kInf, 100},
  };
  for (const auto& k : cases) {
    tfion_hugoniot_settings settings = tfion_hugoniot_default_settings();
    settings.initial_density = k.initialDensity;
    settings.pressure_max = k.pressureMax;
    settings.points = k.points;
    HugoniotRequest request;
    request.material.name = "Al";
    if (!std::isnan(k.initialDensity)) request.initialDensity = k.initialDensity;
    if (!std::isnan(k.pressureMax)) request.pressureMax = k.pressureMax;
    request.points = k.points;
    const Hugoniot expected = SolveHugoniot(request);
    ASSERT_NE(expected.status, Status::kOk);
    char reason[256];
    tfion_hugoniot curve;
    curve.points = 77;
    EXPECT_EQ(
        tfion_eos_hugoniot("Al", nullptr, &settings, &curve, nullptr, 0, reason, sizeof reason),
        CStatus(expected.status));
    EXPECT_EQ(reason, expected.reason);
    EXPECT_EQ(curve.points, 77u);
  }
}

}  // namespace
}  // namespace tfion
