// The physical quantities: rho = Z / (4 pi b^3) (phi / x)^(3/2) makes the
// electron count Z times the count integral and <r> = (Z b / N) times the
// radius integral; E = -(3/7) Z^(7/3) / C (-phi'(0) - q^2 / x0).
#include "precise/ion_quantities.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/length_constant.h"

namespace tfion {

void CompleteQuantities(IonQuantities* ion) {
  const long double z = ion->z;
  const long double c = LengthConstant();
  const long double cbrtZ = std::cbrt(z);
  ion->b = c / cbrtZ;
  if (ion->neutral) {
    ion->x0 = HUGE_VALL;
    ion->r0 = HUGE_VALL;
    ion->ef = 0.0L;
  } else {
    ion->r0 = ion->b * ion->x0;
    // Z - N as q Z: q is the caller's, rounded once from the exact Z - N.
    ion->ef = -(ion->q * z) / ion->r0;
  }
  ion->electrons = z * ion->countIntegral;
  ion->meanRadius = z * ion->b * ion->radiusIntegral / ion->n;
  ion->energy = -(3.0L / 7.0L) * (z * z * cbrtZ / c) * ion->energyTerm;
}

void AddInputRounding(IonErrors* error, bool neutral) {
  // In half-units of the last place, u = 2^-64. The reduced quantities of an
  // ion move by |d ln X / d ln q| + |d ln X / d ln (1 - q)| times the
  // relative rounding of q and 1 - q (2u): measured over q = 1e-9 .. 1 - 1e-9,
  // at most 1.67 for x0, 2.67 for -phi'(0) and the radius integral, 1.48
  // for the energy term and 1 for the count. Z then scales b by Z^(-1/3),
  // E by Z^(7/3); Ef = -q Z / r0 and <r> = Z b (integral) / N.
  constexpr long double u = LDBL_EPSILON / 2.0L;
  if (neutral) {  // the reduced neutral atom is one for every Z
    error->electrons += u;
    error->meanRadius += 2.0L * u;
    error->energy += 3.0L * u;
    return;
  }
  error->x0 += 7.0L * u;  // 3.33u in x0, 0.33u more in r0, 3u more in Ef
  error->slope0 += 6.0L * u;
  error->electrons += 3.0L * u;
  error->meanRadius += 8.0L * u;
  error->energy += 6.0L * u;
}

long double LargestError(const IonErrors& e) {
  return std::max({e.x0, e.slope0, e.electrons, e.meanRadius, e.energy});
}

Untrusted UntrustedReason(const IonQuantities& ion) {
  const long double values[] = {ion.q,         ion.b,          ion.slope0,
                                ion.electrons, ion.meanRadius, ion.energy};
  bool finite = std::all_of(std::begin(values), std::end(values),
                            [](long double v) { return std::isfinite(v); });
  if (!ion.neutral) finite = finite && std::isfinite(ion.x0) && std::isfinite(ion.r0);
  // Z^(7/3) beyond the extended range makes E 0 or infinite.
  if (!finite || ion.energy == 0.0L || ion.meanRadius == 0.0L) {
    return {SolveStatus::kOverflow,
            "the quantities of this ion lie beyond the range of extended numbers"};
  }
  const long double error = LargestError(ion.error);
  if (!(error <= 1e-12L)) {
    return {SolveStatus::kAccuracyNotReached, "the solution cannot be made accurate for this ion"};
  }
  return {};
}

}  // namespace tfion
