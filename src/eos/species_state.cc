// The electrons' derivatives come from the cell's response in R, turned into
// ln rho by dR/d ln rho = -R/3 (R grows as rho^(-1/3)); the ions' are the
// Cowan model's own. Nothing here differentiates numerically.
#include "eos/species_state.h"

#include <cmath>
#include <limits>

#include "cell/cell_response.h"
#include "cell/cell_units.h"
#include "eos/cowan_ions.h"

namespace tfion {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

SpeciesPart ElectronPart(const CellWithResponse& solved, long double z) {
  const CellResult& cell = solved.cell;
  const CellResponse& response = solved.response;
  const long double atom = kAtomEnergyCoefficient * std::pow(z, 7.0L / 3.0L);
  SpeciesPart part;
  part.freeEnergy = cell.freeEnergy - atom;
  part.energy = cell.energy - atom;
  part.entropy = cell.entropy;
  part.pressure = cell.pressure;
  part.heatCapacity = response.heatCapacity;
  part.dPDT = response.dPDT;
  part.dPDLnRho = -response.dPDR * cell.radius / 3.0L;
  return part;
}

SpeciesPart IonPart(const IonParts& ions) {
  SpeciesPart part;
  part.freeEnergy = ions.freeEnergy;
  part.energy = ions.energy;
  part.entropy = ions.entropy;
  part.pressure = ions.pressure;
  part.heatCapacity = ions.heatCapacity;
  part.dPDT = ions.dPDT;
  part.dPDLnRho = ions.dPDLnRho;
  return part;
}

}  // namespace

SpeciesState SolveSpecies(long double z, long double molarMass, long double density,
                          long double temperature, const CellSettings& settings) {
  SpeciesState state;
  const long double radius = CellRadiusFromDensity(density, molarMass);
  const CellWithResponse solved = SolveCellWithResponse(z, radius, temperature, settings);
  if (solved.cell.status != SolveStatus::kSolved) {
    state.status = solved.cell.status;
    state.reason = solved.cell.reason;
    return state;
  }
  if (solved.response.status != SolveStatus::kSolved) {
    state.status = solved.response.status;
    state.reason = solved.response.reason;
    return state;
  }
  const IonParts ions = CowanIons(z, molarMass, density, temperature);
  state.status = SolveStatus::kSolved;
  state.electron = ElectronPart(solved, z);
  state.ion = IonPart(ions);
  state.zstar = solved.cell.zstar;
  state.mu = solved.cell.mu;
  state.volume = 4.0L * kPi / 3.0L * radius * radius * radius;
  state.solid = ions.solid;
  state.relativeError = solved.cell.relativeError;
  state.responseError = solved.response.relativeError;
  return state;
}

long double ThetaNear(long double z, long double mu, long double temperature) {
  if (temperature > 0.0L) return mu / temperature;
  // b = (1/2)(3 pi / 4)^(2/3) Z^(-1/3), the cell's length scale.
  const long double b = 0.5L * std::pow(3.0L * kPi / 4.0L, 2.0L / 3.0L) / std::cbrt(z);
  return mu > 0.0L ? std::log(mu * b / z) : std::numeric_limits<long double>::quiet_NaN();
}

}  // namespace tfion
