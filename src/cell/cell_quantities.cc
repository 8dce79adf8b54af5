// With n = Z / (4 pi b^3) nu: the count is Z times the count integral,
// E_kin = (Z^2 / b) K, E_en + E_ee = -(Z^2 / (2 b)) (integral of x nu chi dx
// - chi'(0)) (the nucleus's term is the integral of x nu = -chi'(0)), S = Z
// times the entropy integral; Z* and P come from the edge alone.
#include "cell/cell_quantities.h"

#include <cmath>

#include "cell/fermi_dirac.h"

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

}  // namespace

CellCurvature CurvatureBetween(const CellShot& a, long double thetaA, const CellShot& b,
                               long double thetaB) {
  CellCurvature curvature;
  const int pairs[][2] = {{kSlope, kSlopeRate},
                          {kCount, kCountRate},
                          {kKinetic, kKineticRate},
                          {kInteraction, kInteractionRate},
                          {kEntropy, kEntropyRate}};
  for (const auto& pair : pairs) {
    const long double bend = (b.y[pair[1]] - a.y[pair[1]]) / (thetaB - thetaA);
    if (std::isfinite(bend)) curvature.y[pair[0]] = bend;
  }
  return curvature;
}

void FillCellQuantities(long double tau, long double theta, long double step, const CellShot& shot,
                        CellResult* result, const CellCurvature& curvature) {
  const long double z = result->z;
  const long double b = result->lengthScale;
  const long double x0 = result->x0;
  const long double x03 = x0 * x0 * x0;
  const long double root = theta + step;
  auto moved = [&](int component, int rate) {
    return shot.y[component] + (shot.y[rate] + 0.5L * curvature.y[component] * step) * step;
  };
  // The integrals ran from the edge inwards: each is minus its integral from
  // the nucleus to the edge.
  auto integral = [&](int component, int rate) { return -moved(component, rate); };
  const long double energyUnit = z * z / b;
  const long double pressureUnit = energyUnit / (4.0L * kPi * b * b * b);
  long double e0;
  if (tau > 0.0L) {
    e0 = root * tau;
    const FermiDiracValues edge = FermiDirac(root);
    const long double tau32 = tau * std::sqrt(tau);
    result->zstar = 0.5L * z * x03 * tau32 * edge.half;
    result->pressure = pressureUnit * tau32 * tau * edge.threeHalves;
  } else {
    e0 = std::exp(root);
    const long double e32 = e0 * std::sqrt(e0);
    result->zstar = z * x03 * e32 / 3.0L;
    result->pressure = pressureUnit * 0.4L * e32 * e0;
  }
  const long double slope = moved(kSlope, kSlopeRate);
  result->mu = z * e0 / b;
  result->slope0 = -(slope + e0);
  result->kineticEnergy = energyUnit * integral(kKinetic, kKineticRate);
  result->potentialEnergy = -0.5L * energyUnit * (integral(kInteraction, kInteractionRate) - slope);
  result->energy = result->kineticEnergy + result->potentialEnergy;
  result->entropy = tau > 0.0L ? z * integral(kEntropy, kEntropyRate) : 0.0L;
  result->freeEnergy = result->energy - result->temperature * result->entropy;
  result->electrons = z * integral(kCount, kCountRate);
}

}  // namespace tfion
