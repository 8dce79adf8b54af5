// The text, JSON and CSV forms of a state of the equation of state, on a
// state set by hand (numbers exact in binary, the parts adding up) so that
// each expected line can be worked out from the format alone; a sound speed
// that is not real in each form; the reference data with a value unknown.
#include "writers/eos_report.h"

#include <gtest/gtest.h>

#include <limits>

namespace tfion {
namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

EosState Example() {
  EosState state;
  state.status = Status::kOk;
  state.material = "Al";
  state.z = 13;
  state.molarMass = 26.9815384L;
  state.density = 2.7L;
  state.temperatureEv = 1;
  state.temperatureK = 11604.518L;
  state.zstar = 2.75L;
  state.pressure = 29.25L;
  state.pressureParts = {99.5L, 25.5L, -95.75L};
  state.energy = 10.5L;
  state.energyParts = {2.75L, 7.875L, -0.125L};
  state.freeEnergy = -46;
  state.freeEnergyParts = {-2.75L, -43, -0.25L};
  state.entropy = 0.0048828125L;
  state.entropyParts = {0.00048828125L, 0.00439453125L, 0};
  state.heatCapacity = 0.001L;
  state.dPdT = 0.0025L;
  state.dPdRho = 38.75L;
  state.soundSpeed = 6.5L;
  state.gruneisen = 0.84375L;
  state.phase = Phase::kSolid;
  state.relativeError = 3.7e-15L;
  return state;
}

TEST(EosReport, TextFormIsOneQuantityALineWithItsUnit) {
  EXPECT_EQ(EosReportText(Example(), 4),
            "material   Al\n"
            "Z          13 (mean per atom)\n"
            "A          26.9815384 g/mol (mean per atom)\n"
            "density    2.7 g/cm3\n"
            "T          1 eV\n"
            "T          1.160e+04 K\n"
            "Z*         2.750 (mean per atom)\n"
            "P          29.25 GPa\n"
            "P electron 99.50 GPa\n"
            "P ion      25.50 GPa\n"
            "P bonding  -95.75 GPa\n"
            "E          10.50 MJ/kg\n"
            "E electron 2.750 MJ/kg\n"
            "E ion      7.875 MJ/kg\n"
            "E bonding  -0.1250 MJ/kg\n"
            "F          -46.00 MJ/kg\n"
            "F electron -2.750 MJ/kg\n"
            "F ion      -43.00 MJ/kg\n"
            "F bonding  -0.2500 MJ/kg\n"
            "S          0.004883 MJ/kg/K\n"
            "S electron 0.0004883 MJ/kg/K\n"
            "S ion      0.004395 MJ/kg/K\n"
            "S bonding  0 MJ/kg/K\n"
            "C_V        0.001000 MJ/kg/K\n"
            "dP/dT      0.002500 GPa/K (at fixed density)\n"
            "dP/drho    38.75 GPa cm3/g (at fixed T)\n"
            "c_s        6.500 km/s (adiabatic sound speed)\n"
            "Gruneisen  0.8438\n"
            "phase      solid\n"
            "error      3.7e-15 (relative, estimated bound)\n");
}

TEST(EosReport, JsonHasTheKeysInOrderWithThePartsAsObjects) {
  EXPECT_EQ(EosReportJson(Example(), 4),
            "{\n"
            "  \"material\": \"Al\",\n"
            "  \"Z\": 13,\n"
            "  \"A\": 26.9815384,\n"
            "  \"density_g_cm3\": 2.7,\n"
            "  \"temperature_eV\": 1,\n"
            "  \"temperature_K\": 1.16e+04,\n"
            "  \"pressure_GPa\": 29.25,\n"
            "  \"energy_MJ_kg\": 10.5,\n"
            "  \"free_energy_MJ_kg\": -46,\n"
            "  \"entropy_MJ_kg_K\": 0.004883,\n"
            "  \"pressure_parts_GPa\": {\n"
            "    \"electron\": 99.5,\n"
            "    \"ion\": 25.5,\n"
            "    \"bonding\": -95.75\n"
            "  },\n"
            "  \"energy_parts_MJ_kg\": {\n"
            "    \"electron\": 2.75,\n"
            "    \"ion\": 7.875,\n"
            "    \"bonding\": -0.125\n"
            "  },\n"
            "  \"free_energy_parts_MJ_kg\": {\n"
            "    \"electron\": -2.75,\n"
            "    \"ion\": -43,\n"
            "    \"bonding\": -0.25\n"
            "  },\n"
            "  \"entropy_parts_MJ_kg_K\": {\n"
            "    \"electron\": 0.0004883,\n"
            "    \"ion\": 0.004395,\n"
            "    \"bonding\": 0\n"
            "  },\n"
            "  \"cv_MJ_kg_K\": 0.001,\n"
            "  \"dp_dt_GPa_K\": 0.0025,\n"
            "  \"dp_drho_GPa_cm3_g\": 38.75,\n"
            "  \"sound_speed_km_s\": 6.5,\n"
            "  \"gruneisen\": 0.8438,\n"
            "  \"zstar\": 2.75,\n"
            "  \"phase\": \"solid\",\n"
            "  \"relative_error\": 3.7e-15\n"
            "}\n");
  EXPECT_EQ(EosJsonLine(Example(), 4).substr(0, 39),
            "{\"material\":\"Al\",\"Z\":13,\"A\":26.9815384,");
}

TEST(EosReport, CsvFieldsFollowTheColumnsWhichAreTheJsonKeysFlattened) {
  const std::vector<std::string> columns = EosCsvColumns();
  const std::vector<std::string> fields = EosCsvFields(Example(), 4);
  ASSERT_EQ(columns.size(), 30u);
  ASSERT_EQ(fields.size(), columns.size());
  const struct {
    std::size_t at;
    const char* column;
    const char* field;
  } cases[] = {
      {0, "material", "Al"},
      {3, "density_g_cm3", "2.7"},
      {6, "pressure_GPa", "29.25"},
      {10, "pressure_parts_GPa.electron", "99.5"},
      {12, "pressure_parts_GPa.bonding", "-95.75"},
      {17, "free_energy_parts_MJ_kg.ion", "-43"},
      {21, "entropy_parts_MJ_kg_K.bonding", "0"},
      {25, "sound_speed_km_s", "6.5"},
      {27, "zstar", "2.75"},
      {28, "phase", "solid"},
      {29, "relative_error", "3.7e-15"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(columns[c.at], c.column) << c.at;
    EXPECT_EQ(fields[c.at], c.field) << c.at;
  }
}

TEST(EosReport, ASoundSpeedThatIsNotRealIsSaidSoInEachForm) {
  EosState state = Example();
  state.soundSpeed = kNaN;
  state.phase = Phase::kTwoPhase;
  const std::string text = EosReportText(state, 4);
  EXPECT_NE(text.find("c_s        not real (the sound speed, inside the van der Waals loop)\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("phase      two-phase\n"), std::string::npos);
  const std::string json = EosReportJson(state, 4);
  EXPECT_NE(json.find("\"sound_speed_km_s\": null,\n"), std::string::npos) << json;
  EXPECT_NE(json.find("\"phase\": \"two-phase\""), std::string::npos);
  EXPECT_EQ(EosCsvFields(state, 4)[25], "");
  EXPECT_STREQ(PhaseName(Phase::kFluid), "fluid");
}

TEST(EosReport, ReferenceDataShowWhatIsNotKnown) {
  MaterialReference reference;
  reference.status = Status::kOk;
  reference.material = "CH";
  reference.z = 3.5L;
  reference.molarMass = 6.5095L;
  reference.referenceDensity = 1.05L;
  reference.bulkModulus = 4.07L;
  reference.cohesiveEnergy = -0.3125L;
  reference.measuredCohesiveEnergy = kNaN;
  reference.source = "a \"handbook\"";
  EXPECT_EQ(EosReferenceText(reference, 3),
            "material   CH\n"
            "Z          3.5 (mean per atom)\n"
            "A          6.5095 g/mol (mean per atom)\n"
            "rho0       1.05 g/cm3 (reference density)\n"
            "B0         4.07 GPa (bulk modulus)\n"
            "E_coh      -0.312 eV/atom (the model's cohesive energy)\n"
            "E_coh      none built in eV/atom (measured)\n"
            "source     a \"handbook\"\n");
  EXPECT_EQ(EosReferenceJson(reference, 3),
            "{\n"
            "  \"material\": \"CH\",\n"
            "  \"Z\": 3.5,\n"
            "  \"A\": 6.5095,\n"
            "  \"reference_density_g_cm3\": 1.05,\n"
            "  \"bulk_modulus_GPa\": 4.07,\n"
            "  \"cohesive_energy_eV\": -0.312,\n"
            "  \"measured_cohesive_energy_eV\": null,\n"
            "  \"source\": \"a \\\"handbook\\\"\"\n"
            "}\n");
}

}  // namespace
}  // namespace tfion
