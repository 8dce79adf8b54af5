// Building the radial table. Every value of a row comes from one evaluation
// of the profile at its x; the densities are the profile's own, formed from
// phi with the powers of x cancelled in 4 pi r^2 rho, so the radial density
// is 0 at the nucleus where rho itself is infinite.
#include "writers/radial_table_build.h"

namespace tfion {

RadialRow RadialRowAt(const IonResult& ion, std::size_t k, std::size_t points) {
  const Quantities& q = ion.quantities;
  const long double end = q.neutral ? 10 * q.meanRadius.value / q.b : q.x0.value;
  RadialRow row;
  row.x = k + 1 == points
              ? end
              : end * static_cast<long double>(k) / static_cast<long double>(points - 1);
  row.r = q.b * row.x;
  const ProfilePoint point = ion.profile.At(row.x);
  row.phi = point.phi;
  row.rho = point.density;
  row.radial = point.radialDensity;
  row.inside = point.electronsInside;
  return row;
}

RadialTable BuildRadialTable(const IonResult& ion, std::size_t points) {
  const Quantities& q = ion.quantities;
  RadialTable table;
  table.z = q.z;
  table.n = q.n;
  table.q = q.q;
  table.b = q.b;
  table.neutral = q.neutral;
  table.x0 = q.x0.value;
  table.r0 = q.r0.value;
  table.rows.reserve(points);
  for (std::size_t k = 0; k < points; ++k) table.rows.push_back(RadialRowAt(ion, k, points));
  return table;
}

}  // namespace tfion
