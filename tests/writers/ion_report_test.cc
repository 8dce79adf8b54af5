// The text and JSON forms of a solved ion, on quantities set by hand so each
// expected line can be worked out from the format alone.
#include "writers/ion_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "writers/number_text.h"

namespace tfion {
namespace {

// Checks the report writers and the number formatter by comparing strings, with no solver run.
// Example() gives a fresh ion of charge +1, and a test changes its copy before passing it to
// IonReportText or IonReportJson along with Z and N as ready-made text. The last test calls
// SignificantText directly, on a table of values.
Quantities Example() {
  Quantities ion;
  ion.z = 10.0L;
  ion.n = 9.0L;
  ion.q = 0.1L;
  ion.b = 0.25L;
  // Value first, then its estimated relative error; the JSON test finds this second number under
  // "relative_error".
  ion.x0 = {12.5L, 1e-18L};
  // Kept consistent with the fields above: b * x0 = 0.25 * 12.5 = 3.125.
  ion.r0 = {3.125L, 1e-18L};
  ion.minusPhiPrime0 = {1.5L, 2e-17L};
  // Equals -(z - n) / r0 = -1 / 3.125.
  ion.ef = {-0.32L, 1e-18L};
  ion.electrons = {9.0L, 3e-17L};
  ion.meanRadius = {0.875L, 4e-17L};
  ion.energy = {-165.5L, 2.5e-17L};
  // Set by hand to the largest error above, the one of meanRadius; change both together.
  ion.largestError = 4e-17L;
  ion.shots = 2;
  return ion;
}

TEST(IonReport, TextFormIsOneQuantityALineWithItsUnit) {
  // Four significant digits keep their trailing zeros, so 12.5 prints as 12.50, but Z and N appear
  // just as passed in. The whole string is compared, so line order and the padding that starts
  // values in the twelfth column count too.
  EXPECT_EQ(IonReportText(Example(), {"10", "9"}, 4),
            "Z          10\n"
            "N          9\n"
            "q          0.1000\n"
            "b          0.2500 bohr\n"
            "x0         12.50\n"
            "r0         3.125 bohr\n"
            "-phi'(0)   1.500\n"
            "Ef         -0.3200 hartree\n"
            "electrons  9.000\n"
            "<r>        0.8750 bohr\n"
            "E          -165.5 hartree\n"
            "error      4e-17 (relative, estimated bound)\n");
}

TEST(IonReport, NeutralAtomHasInfiniteRadii) {
  Quantities ion = Example();
  ion.neutral = true;
  ion.n = 10.0L;
  ion.x0 = {HUGE_VALL, 0.0L};
  ion.r0 = {HUGE_VALL, 0.0L};
  ion.ef = {0.0L, 0.0L};
  const std::string text = IonReportText(ion, {"10", "10"}, 3);
  EXPECT_NE(text.find("N          10 (neutral atom)\n"), std::string::npos);
  EXPECT_NE(text.find("x0         infinite\n"), std::string::npos);
  EXPECT_NE(text.find("r0         infinite\n"), std::string::npos);
  EXPECT_NE(text.find("Ef         0 hartree\n"), std::string::npos);
  const std::string json = IonReportJson(ion, {"10", "10"}, 17);
  // JSON has no literal for infinity, so the radii become null where the text form says
  // "infinite".
  EXPECT_NE(json.find("\"x0\": null,"), std::string::npos);
  EXPECT_NE(json.find("\"r0\": null,"), std::string::npos);
}

TEST(IonReport, JsonHasSeventeenSignificantDigitsAndTheEstimate) {
  Quantities ion = Example();
  // One third has no finite decimal form, so all 17 digits show, while 12.5 below stays short
  // without padding zeros.
  ion.energy.value = -1.0L / 3.0L;
  const std::string json = IonReportJson(ion, {"10", "9"}, 17);
  EXPECT_NE(json.find("  \"E\": -0.33333333333333333,\n"), std::string::npos) << json;
  EXPECT_NE(json.find("  \"x0\": 12.5,\n"), std::string::npos);
  EXPECT_NE(json.find("  \"relative_error\": {\n    \"x0\": 1e-18,\n"), std::string::npos);
  EXPECT_NE(json.find("    \"E\": 2.5e-17\n  },\n"), std::string::npos);
  EXPECT_NE(json.find("  \"shots\": 2\n}\n"), std::string::npos);
  // With a start position of 0, rfind can match only at the beginning, so this tests a prefix.
  EXPECT_EQ(json.rfind("{\n  \"Z\": 10,\n  \"N\": 9,\n", 0), 0u);
}

TEST(NumberText, SignificantDigitsInTheCLocaleForm) {
  const struct {
    long double value;
    int digits;
    // Pads to the full digit count when true: 20 at 16 digits gets 14 decimals. Zero stays a bare
    // "0" even then. The 21-digit row for 0.1 expects the rounding error of a long double with a
    // 64-bit mantissa, so it depends on the platform.
    bool keepZeros;
    const char* text;
  } cases[] = {
      {20.0L, 16, true, "20.00000000000000"},
      {20.0L, 2, true, "20"},
      {20.0L, 17, false, "20"},
      {0.1L, 17, false, "0.1"},
      {0.1L, 21, false, "0.100000000000000000001"},
      {1.0L / 3.0L, 17, false, "0.33333333333333333"},
      {-1234567.0L, 3, true, "-1.23e+06"},
      {1e-5L, 4, true, "1.000e-05"},
      {HUGE_VALL, 5, true, "inf"},
      {-HUGE_VALL, 5, true, "-inf"},
      {std::numeric_limits<long double>::quiet_NaN(), 5, true, "nan"},
      {0.0L, 16, true, "0"},
      {-0.0L, 16, true, "-0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SignificantText(c.value, c.digits, c.keepZeros), c.text) << c.text;
  }
}

}  // namespace
}  // namespace tfion
