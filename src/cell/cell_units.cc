// The cube root and the quotients are formed once each on dimensionless
// extended numbers, so a radius or a pressure carries no rounding beyond a
// few units of the last place of a long double.
#include "cell/cell_units.h"

#include <cmath>

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

}  // namespace

long double CellRadiusFromDensity(long double density, long double molarMass) {
  const long double bohrCubed = kBohrCm * kBohrCm * kBohrCm;
  return std::cbrt(3.0L * molarMass / (4.0L * kPi * density * kAvogadro * bohrCubed));
}

long double DensityFromCellRadius(long double radius, long double molarMass) {
  const long double volumeCm3 =
      (4.0L * kPi / 3.0L) * radius * radius * radius * kBohrCm * kBohrCm * kBohrCm;
  return molarMass / (kAvogadro * volumeCm3);
}

long double GpaPerAtomicPressure() {
  const long double hartreeJoule = kHartreeEv * kElectronVoltJoule;
  const long double bohrMetre = kBohrCm * 1e-2L;
  return hartreeJoule / (bohrMetre * bohrMetre * bohrMetre) * 1e-9L;
}

}  // namespace tfion
