// The bonding term's two constants from the two conditions at rho0 (the
// pressure and the modulus of the whole material) in closed form, and the
// term with its pressure and modulus at any density.
#include "eos/bonding.h"

#include <cmath>
#include <cstdio>

#include "cell/cell_units.h"

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

bool Positive(long double x) { return x > 0.0L && std::isfinite(x); }

// The volume of one atom (bohr^3).
long double AtomVolume(long double density, long double molarMass) {
  const long double radius = CellRadiusFromDensity(density, molarMass);
  return 4.0L * kPi / 3.0L * radius * radius * radius;
}

BondingFit Refused(std::string reason) {
  BondingFit fit;
  fit.status = SolveStatus::kBadInput;
  fit.reason = std::move(reason);
  return fit;
}

std::string Gpa(long double atomic) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6Lg GPa", atomic * GpaPerAtomicPressure());
  return text;
}

}  // namespace

// With s = (V / V0)^(1/3): P_b = -dE_b/dV = -(b E0 / (3 V)) s e^(b (1 - s)) and
// d P_b / d ln rho = P_b (2 + b s) / 3. At rho0 (s = 1) the conditions P_c + P_b = 0
// and B_c + (dP_b / d ln rho) = B0 give b = 3 (B_c - B0) / P_c - 2 and
// E0 = 3 P_c V0 / b.
BondingFit FitBonding(long double density, long double molarMass, long double coldPressure,
                      long double coldModulus, long double bulkModulus) {
  if (!Positive(density)) return Refused("the reference density must be a positive number");
  if (!Positive(molarMass)) return Refused("the molar mass must be a positive number");
  if (!Positive(bulkModulus)) return Refused("the bulk modulus must be a positive number");
  if (!std::isfinite(coldPressure) || !std::isfinite(coldModulus)) {
    return Refused("the pressure and modulus of the rest of the model must be finite");
  }
  if (!(coldPressure > 0.0L)) {
    return Refused("no bonding fit: the rest of the model has pressure " + Gpa(coldPressure) +
                   " <= 0 at the reference density, which an attraction cannot balance");
  }
  const long double b = 3.0L * (coldModulus - bulkModulus) / coldPressure - 2.0L;
  if (!(b > 0.0L) || !std::isfinite(b)) {
    return Refused("no bonding fit: the rest of the model (modulus " + Gpa(coldModulus) +
                   ") is not stiffer than the bulk modulus " + Gpa(bulkModulus) +
                   " plus 2/3 of its pressure " + Gpa(coldPressure) +
                   " at the reference density (b <= 0)");
  }
  BondingFit fit;
  fit.density = density;
  fit.molarMass = molarMass;
  fit.b = b;
  fit.e0 = 3.0L * coldPressure * AtomVolume(density, molarMass) / b;
  return fit;
}

BondingParts BondingTerm(const BondingFit& fit, long double density) {
  BondingParts parts;
  if (fit.status != SolveStatus::kSolved || fit.e0 == 0.0L) return parts;
  const long double s = std::cbrt(fit.density / density);
  const long double energy = -fit.e0 * std::exp(fit.b * (1.0L - s));
  parts.energy = energy;
  parts.pressure = energy * fit.b * s / (3.0L * AtomVolume(density, fit.molarMass));
  parts.dPDLnRho = parts.pressure * (2.0L + fit.b * s) / 3.0L;
  return parts;
}

}  // namespace tfion
