// The physical quantities: rho = Z / (4 pi b^3) (phi / x)^(3/2) makes the
// electron count Z times the count integral and <r> = (Z b / N) times the
// radius integral; E = -(3/7) Z^(7/3) / C (-phi'(0) - q^2 / x0).
#include "precise/ion_quantities.h"

#include <algorithm>
#include <cmath>

namespace tfion {

long double LengthConstant() {
  constexpr long double kPi = 3.141592653589793238462643383279502884L;
  const long double base = 0.75L * kPi;
  return 0.5L * std::cbrt(base * base);
}

void CompleteQuantities(IonQuantities* ion) {
  const long double z = ion->z;
  const long double c = LengthConstant();
  const long double cbrtZ = std::cbrt(z);
  ion->q = (z - ion->n) / z;
  ion->b = c / cbrtZ;
  if (ion->neutral) {
    ion->x0 = HUGE_VALL;
    ion->r0 = HUGE_VALL;
    ion->ef = 0.0L;
  } else {
    ion->r0 = ion->b * ion->x0;
    ion->ef = -(z - ion->n) / ion->r0;
  }
  ion->electrons = z * ion->countIntegral;
  ion->meanRadius = z * ion->b * ion->radiusIntegral / ion->n;
  ion->energy = -(3.0L / 7.0L) * (z * z * cbrtZ / c) * ion->energyTerm;
}

long double LargestError(const IonErrors& e) {
  return std::max({e.x0, e.slope0, e.electrons, e.meanRadius, e.energy});
}

std::string UntrustedReason(const IonQuantities& ion) {
  const long double values[] = {ion.q, ion.b, ion.slope0, ion.electrons, ion.meanRadius,
                                ion.energy};
  bool finite = std::all_of(std::begin(values), std::end(values),
                            [](long double v) { return std::isfinite(v); });
  if (!ion.neutral) finite = finite && std::isfinite(ion.x0) && std::isfinite(ion.r0);
  // Z^(7/3) beyond the extended range makes E 0 or infinite.
  if (!finite || ion.energy == 0.0L || ion.meanRadius == 0.0L) {
    return "the quantities of this ion lie beyond the range of extended numbers";
  }
  const long double error = LargestError(ion.error);
  if (!(error <= 1e-12L)) return "the solution cannot be made accurate for this ion";
  return "";
}

}  // namespace tfion
