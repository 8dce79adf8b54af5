// The Hugoniot and the critical point as `tfion eos` prints them: the
// Hugoniot's points as CSV rows under a header or as JSON Lines, one key a
// column; the critical point as text, one quantity a line, or as one JSON
// object. Numbers with the digits asked for.
#pragma once

#include <string>

#include <tfion/hugoniot.h>

namespace tfion {

// "density_g_cm3,compression,temperature_eV,pressure_GPa,energy_MJ_kg,us_km_s,up_km_s\n".
std::string HugoniotCsvHeader();

// One point as a CSV row in the header's columns, `digits` significant digits.
std::string HugoniotCsvRow(const HugoniotState& point, int digits);

// One point as a JSON line with the header's names as keys, in order.
std::string HugoniotJsonLine(const HugoniotState& point, int digits);

// The critical point as text: the material, rho_c (g/cm3), T_c (eV and K)
// and P_c (GPa), one a line.
std::string CriticalPointText(const CriticalPoint& point, int digits);

// The same as one JSON object: "material", "critical_density_g_cm3",
// "critical_temperature_eV", "critical_temperature_K", "critical_pressure_GPa".
std::string CriticalPointJson(const CriticalPoint& point, int digits);

}  // namespace tfion
