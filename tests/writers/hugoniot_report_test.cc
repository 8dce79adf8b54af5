// The Hugoniot's CSV header, rows and JSON lines and the critical point's
// text and JSON, on values set by hand, each expected text worked out from
// the rules: the columns in the interface's order, %.*Lg's significant
// digits, the text form's labels padded to their column.
#include "writers/hugoniot_report.h"

#include <gtest/gtest.h>

namespace tfion {
namespace {

HugoniotState Point() {
  HugoniotState p;
  p.density = 2.5L;
  p.compression = 1.25L;
  p.temperatureEv = 0.03125L;
  p.pressure = 1e-5L;
  p.energy = 1234.25L;
  p.shockSpeed = 6.0L;
  p.particleSpeed = 0.5L;
  return p;
}

TEST(HugoniotReport, RowsAndLinesNameTheInterfacesColumnsInOrder) {
  EXPECT_EQ(HugoniotCsvHeader(),
            "density_g_cm3,compression,temperature_eV,pressure_GPa,energy_MJ_kg,us_km_s,up_km_s\n");
  EXPECT_EQ(HugoniotCsvRow(Point(), 4), "2.5,1.25,0.03125,1e-05,1234,6,0.5\n");
  EXPECT_EQ(HugoniotJsonLine(Point(), 4),
            "{\"density_g_cm3\":2.5,\"compression\":1.25,\"temperature_eV\":0.03125,"
            "\"pressure_GPa\":1e-05,\"energy_MJ_kg\":1234,\"us_km_s\":6,\"up_km_s\":0.5}\n");
}

TEST(HugoniotReport, TheCriticalPointAsTextAndJson) {
  CriticalPoint c;
  c.status = Status::kOk;
  c.material = "Al";
  c.density = 0.765L;
  c.temperatureEv = 1.05L;
  c.temperatureK = 12100.0L;
  c.pressure = 2.32L;
  EXPECT_EQ(CriticalPointText(c, 3),
            "material   Al\n"
            "rho_c      0.765 g/cm3\n"
            "T_c        1.05 eV\n"
            "T_c        1.21e+04 K\n"
            "P_c        2.32 GPa\n");
  EXPECT_EQ(CriticalPointJson(c, 3),
            "{\n"
            "  \"material\": \"Al\",\n"
            "  \"critical_density_g_cm3\": 0.765,\n"
            "  \"critical_temperature_eV\": 1.05,\n"
            "  \"critical_temperature_K\": 1.21e+04,\n"
            "  \"critical_pressure_GPa\": 2.32\n"
            "}\n");
}

}  // namespace
}  // namespace tfion
