// The text, JSON and CSV forms of a solved cell, on a state set by hand so
// each expected line can be worked out from the format alone; and the echo
// of typed numbers in their shortest text that reads back.
#include "writers/cell_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

namespace tfion {
namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

CellState Example() {
  CellState state;
  state.status = Status::kOk;
  state.z = 13;
  state.molarMass = 26.9815385L;
  state.density = 2.7L;
  state.temperatureEv = 10;
  state.temperature = 10 / 27.211386245988L;
  state.radius = 2.5L;
  state.x0 = 7.5L;
  state.mu = {0.125L, 1e-15L};
  state.zstar = {2.75L, 1e-14L};
  state.zstarMoreFit = 3;
  state.pressure = {0.01L, 1e-16L};
  state.pressureGpa = {294.5L, 3e-12L};
  state.energy = {-303.5L, 1e-12L};
  state.freeEnergy = {-307.5L, 1e-12L};
  state.entropy = {11.5L, 1e-13L};
  state.electrons = {13, 1e-14L};
  state.relativeError = 9.3e-15L;
  return state;
}

// A cell given by its radius alone: no molar mass, density or fit.
CellState ByRadius() {
  CellState state = Example();
  state.size = CellSize::kRadius;
  state.molarMass = kNaN;
  state.density = kNaN;
  state.zstarMoreFit = kNaN;
  state.temperatureEv = 0;
  return state;
}

TEST(CellReport, TextFormIsOneQuantityALineWithItsUnit) {
  EXPECT_EQ(CellReportText(Example(), 4),
            "Z          13\n"
            "A          26.9815385 g/mol\n"
            "density    2.7 g/cm3\n"
            "T          10 eV\n"
            "R          2.500 bohr\n"
            "x0         7.500\n"
            "mu         0.1250 hartree\n"
            "Z*         2.750\n"
            "Z* fit     3.000 (More's fit)\n"
            "P          0.01000 hartree/bohr3\n"
            "P          294.5 GPa\n"
            "E          -303.5 hartree\n"
            "F          -307.5 hartree\n"
            "S          11.50 kB\n"
            "electrons  13.00\n"
            "error      9.3e-15 (relative, estimated bound)\n");
  // Given by its radius, the radius is the input and the density, the fit
  // and A have no line.
  EXPECT_EQ(CellReportText(ByRadius(), 3),
            "Z          13\n"
            "T          0 eV\n"
            "R          2.5 bohr\n"
            "x0         7.50\n"
            "mu         0.125 hartree\n"
            "Z*         2.75\n"
            "P          0.0100 hartree/bohr3\n"
            "P          294 GPa\n"  // 294.5 to three digits, the tie to even
            "E          -304 hartree\n"
            "F          -308 hartree\n"
            "S          11.5 kB\n"
            "electrons  13.0\n"
            "error      9.3e-15 (relative, estimated bound)\n");
}

TEST(CellReport, JsonHasTheFixedKeysWithNullWhereAValueDoesNotApply) {
  EXPECT_EQ(CellReportJson(Example(), 5),
            "{\n"
            "  \"Z\": 13,\n"
            "  \"A\": 26.9815385,\n"
            "  \"density_g_cm3\": 2.7,\n"
            "  \"temperature_eV\": 10,\n"
            "  \"radius_bohr\": 2.5,\n"
            "  \"x0\": 7.5,\n"
            "  \"mu_hartree\": 0.125,\n"
            "  \"zstar\": 2.75,\n"
            "  \"zstar_more_fit\": 3,\n"
            "  \"pressure_hartree_bohr3\": 0.01,\n"
            "  \"pressure_GPa\": 294.5,\n"
            "  \"energy_hartree\": -303.5,\n"
            "  \"free_energy_hartree\": -307.5,\n"
            "  \"entropy_kB\": 11.5,\n"
            "  \"electrons\": 13,\n"
            "  \"relative_error\": 9.3e-15\n"
            "}\n");
  const std::string json = CellReportJson(ByRadius(), 2);
  for (const char* line :
       {"\"A\": null,", "\"density_g_cm3\": null,", "\"zstar_more_fit\": null,",
        "\"radius_bohr\": 2.5,", "\"energy_hartree\": -3e+02,", "\"temperature_eV\": 0,"}) {
    EXPECT_NE(json.find(line), std::string::npos) << line << "\n" << json;
  }
}

TEST(CellReport, CsvFieldsFollowTheColumnsAndAreEmptyWhereAValueDoesNotApply) {
  const std::vector<std::string> columns = CellCsvColumns();
  const std::vector<std::string> fields = CellCsvFields(Example(), 17);
  ASSERT_EQ(fields.size(), columns.size());
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Z", "13"},
      {"A (g/mol)", "26.9815385"},
      {"density (g/cm3)", "2.7"},
      {"T (eV)", "10"},
      {"R (bohr)", "2.5"},
      {"x0", "7.5"},
      {"mu (hartree)", "0.125"},
      {"Z*", "2.75"},
      {"Z* (More's fit)", "3"},
      {"P (hartree/bohr3)", "0.01"},
      {"P (GPa)", "294.5"},
      {"E (hartree)", "-303.5"},
      {"F (hartree)", "-307.5"},
      {"S (kB)", "11.5"},
      {"electrons", "13"},
      {"relative error estimate", "9.3e-15"},
  };
  ASSERT_EQ(expected.size(), columns.size());
  for (std::size_t k = 0; k < columns.size(); ++k) {
    EXPECT_EQ(columns[k], expected[k].first);
    EXPECT_EQ(fields[k], expected[k].second) << columns[k];
  }
  const std::vector<std::string> radius = CellCsvFields(ByRadius(), 17);
  EXPECT_EQ(radius[1], "");
  EXPECT_EQ(radius[2], "");
  EXPECT_EQ(radius[8], "");
}

TEST(CellReport, TypedNumbersAreEchoedInTheShortestTextThatReadsBack) {
  const std::vector<std::pair<long double, std::string>> rows = {
      {13, "13"},
      {2.7L, "2.7"},
      {26.9815385L, "26.9815385"},
      {10, "10"},
      {1e5L, "100000"},
      {1e-5L, "1e-05"},
      {1e20L, "1e+20"},
      {0, "0"},
      {-0.0L, "0"},  // a zero typed "-0" is the zero
      {0.1L, "0.1"},
      {-2.5L, "-2.5"},
      {196.96657L, "196.96657"},
      {123456789012345678.0L, "123456789012345678"},
  };
  for (const auto& [value, text] : rows) EXPECT_EQ(InputNumberText(value), text);
  // Any value reads back from its text.
  std::mt19937_64 random(21);
  std::uniform_real_distribution<double> exponent(-300, 300);
  for (int k = 0; k < 2000; ++k) {
    const long double value = std::pow(10.0L, static_cast<long double>(exponent(random))) *
                              (1.0L + static_cast<long double>(k) / 7.0L);
    EXPECT_EQ(std::strtold(InputNumberText(value).c_str(), nullptr), value) << k;
  }
}

TEST(CellReport, ATemperatureOfMinusZeroIsEchoedAsZeroInEveryForm) {
  CellState state = Example();
  state.temperatureEv = -0.0L;
  state.temperature = -0.0L;
  const std::string text = CellReportText(state, 16);
  EXPECT_NE(text.find("\nT          0 eV\n"), std::string::npos) << text;
  const std::string json = CellReportJson(state, 17);
  EXPECT_NE(json.find("\"temperature_eV\": 0,"), std::string::npos) << json;
  EXPECT_EQ(CellCsvFields(state, 17)[3], "0");
}

}  // namespace
}  // namespace tfion
