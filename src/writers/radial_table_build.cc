// Building the radial table. The radial density is formed as
// (Z / b) x^(1/2) phi^(3/2), which is 4 pi r^2 rho with the powers of x
// cancelled, so it is 0 at the nucleus where rho itself is infinite.
#include "writers/radial_table_build.h"

#include <cmath>
#include <numbers>

namespace tfion {

RadialRow RadialRowAt(const IonSolution& solution, std::size_t k, std::size_t points) {
  const IonQuantities& ion = solution.quantities;
  const long double end = ion.neutral ? 10 * ion.meanRadius / ion.b : ion.x0;
  const long double pi = std::numbers::pi_v<long double>;
  RadialRow row;
  row.x = k + 1 == points ? end
                          : end * static_cast<long double>(k) / static_cast<long double>(points - 1);
  row.r = ion.b * row.x;
  row.phi = solution.profile.Phi(row.x);
  const long double phi = row.phi > 0 ? row.phi : 0;
  row.rho = row.x == 0 ? HUGE_VALL
                       : ion.z / (4 * pi * ion.b * ion.b * ion.b) * phi * std::sqrt(phi / row.x) /
                             row.x;
  row.radial = ion.z / ion.b * std::sqrt(row.x) * phi * std::sqrt(phi);
  row.inside = solution.profile.ElectronsInside(row.x);
  return row;
}

RadialTable BuildRadialTable(const IonSolution& solution, std::size_t points) {
  const IonQuantities& ion = solution.quantities;
  RadialTable table;
  table.z = ion.z;
  table.n = ion.n;
  table.q = ion.q;
  table.b = ion.b;
  table.neutral = ion.neutral;
  table.x0 = ion.x0;
  table.r0 = ion.r0;
  table.rows.reserve(points);
  for (std::size_t k = 0; k < points; ++k) table.rows.push_back(RadialRowAt(solution, k, points));
  return table;
}

}  // namespace tfion
