// The three corrections from J. With rho = Z / (4 pi b^3) (phi / x)^(3/2) and
// b = b0 Z^(-1/3), the integral of rho^(4/3) d3r is Z^(5/3) J / ((4 pi)^(1/3) b0),
// and the exchange constant follows. The quantum term's finite part is
// -(pi/6) integral of (d rho / d mu) rho d3r, pointwise 2/9 of the exchange
// density; at an ion's edge d rho / d mu vanishes with p_F, so 2/9 holds there too.
#include "precise/atom_corrections.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "precise/ion_quantities.h"
#include "precise/solve_ion.h"
#include "precise/square_integral.h"

namespace tfion {

long double ExchangeConstant() {
  constexpr long double kPi = 3.141592653589793238462643383279502884L;
  const long double cbrtPi = std::cbrt(kPi);
  return -1.5L * std::cbrt(4.0L / 3.0L) / (kPi * cbrtPi);
}

AtomCorrections CorrectionsOf(const IonSolution& solution) {
  AtomCorrections out;
  const IonQuantities& ion = solution.quantities;
  const long double z = ion.z;
  const long double cbrtZ = std::cbrt(z);
  out.squareIntegral = SquareIntegral(solution.profile);
  out.scott = 0.5L * z * z;
  out.exchange = ExchangeConstant() * z * cbrtZ * cbrtZ * out.squareIntegral;
  out.quantum = (2.0L / 9.0L) * out.exchange;
  out.corrected = ion.energy + out.scott + out.exchange + out.quantum;
  // J is an integral of the same solution as E and the electron count, as
  // sensitive to the boundary radius: twice the largest of their estimates
  // bounds it, with the roundings of Z^(5/3) and of the constant.
  out.scottError = 2.0L * LDBL_EPSILON;
  out.exchangeError = 2.0L * LargestError(ion.error) + 8.0L * LDBL_EPSILON;
  const long double absolute = std::fabs(ion.energy) * ion.error.energy +
                               std::fabs(out.scott) * out.scottError +
                               (11.0L / 9.0L) * std::fabs(out.exchange) * out.exchangeError;
  out.correctedError = absolute / std::fabs(out.corrected) + 2.0L * LDBL_EPSILON;
  return out;
}

long double ExchangeAndQuantumEnergy(long double z, long double n) {
  const IonSolution solution = SolveIon(z, n);
  if (solution.status != SolveStatus::kSolved) return std::numeric_limits<long double>::quiet_NaN();
  const AtomCorrections c = CorrectionsOf(solution);
  return c.exchange + c.quantum;
}

}  // namespace tfion
