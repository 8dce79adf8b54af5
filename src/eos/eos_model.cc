// The bonding correction is fitted to the rest of the model (electrons and
// ions with their zero point) at rho0 and T = 0, so that the whole has P = 0
// and rho dP/drho = B0 there; the same cold reference state then gives the
// energy zero, each part measured from its own value in it.
#include "eos/eos_model.h"

#include <cmath>
#include <limits>

#include "cell/cell_units.h"

namespace tfion {
namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

EosModel Refused(EosModel model, SolveStatus status, std::string reason) {
  model.status = status;
  model.reason = std::move(reason);
  return model;
}

EosPart Shifted(const SpeciesPart& part, long double zero) {
  return {part.freeEnergy - zero, part.energy - zero, part.entropy, part.pressure};
}

EosPart Sum(const EosPart& a, const EosPart& b, const EosPart& c) {
  return {a.freeEnergy + b.freeEnergy + c.freeEnergy, a.energy + b.energy + c.energy,
          a.entropy + b.entropy + c.entropy, a.pressure + b.pressure + c.pressure};
}

}  // namespace

EosModel PrepareEosModel(const Material& material, const ModelChoice& choice) {
  EosModel model;
  model.material = material;
  long double atoms = 0.0L;
  for (const Species& one : material.species) atoms += one.count;
  for (const Species& one : material.species) {
    model.species.push_back({one.z, one.molarMass, one.count / atoms});
    model.z += one.count / atoms * one.z;
  }
  model.molarMass = MeanMolarMass(model.species);
  model.referenceDensity =
      std::isnan(choice.referenceDensity) ? material.referenceDensity : choice.referenceDensity;
  model.bulkModulus = std::isnan(choice.bulkModulus) ? material.bulkModulus : choice.bulkModulus;
  model.bonding = choice.bonding;
  model.cohesiveEnergy = kNaN;
  const long double rho0 = model.referenceDensity;
  if (model.bonding && std::isnan(rho0)) {
    return Refused(std::move(model), SolveStatus::kBadInput,
                   "no reference density is known for " + material.name +
                       ": give one, or leave the bonding correction out");
  }
  if (model.bonding && std::isnan(model.bulkModulus)) {
    return Refused(std::move(model), SolveStatus::kBadInput,
                   "no bulk modulus is known for " + material.name +
                       ": give one, or leave the bonding correction out");
  }
  if (std::isnan(rho0)) {
    model.status = SolveStatus::kSolved;
    return model;
  }
  const MixtureState cold = SolveMixture(model.species, rho0, 0.0L);
  if (cold.status != SolveStatus::kSolved) {
    return Refused(std::move(model), cold.status,
                   "the cold material at its reference density: " + cold.reason);
  }
  long double bondingEnergy = 0.0L;
  if (model.bonding) {
    const long double gpa = GpaPerAtomicPressure();
    model.fit =
        FitBonding(rho0, model.molarMass, cold.pressure, cold.dPDLnRho, model.bulkModulus / gpa);
    if (model.fit.status != SolveStatus::kSolved) {
      // The fit's status and reason read before the model is moved: the
      // order in which a call's arguments are evaluated is unspecified.
      const SolveStatus status = model.fit.status;
      std::string reason = model.fit.reason;
      return Refused(std::move(model), status, std::move(reason));
    }
    bondingEnergy = BondingTerm(model.fit, rho0).energy;
    model.zero = {cold.electron.energy, cold.ion.energy, bondingEnergy};
  }
  model.cohesiveEnergy = -(cold.electron.energy + cold.ion.energy + bondingEnergy);
  model.status = SolveStatus::kSolved;
  return model;
}

EosPoint SolveEosPoint(const EosModel& model, long double density, long double temperature) {
  EosPoint point;
  const MixtureState mixture = SolveMixture(model.species, density, temperature);
  point.status = mixture.status;
  point.reason = mixture.reason;
  if (mixture.status != SolveStatus::kSolved) return point;
  point.electron = Shifted(mixture.electron, model.zero.electron);
  point.ion = Shifted(mixture.ion, model.zero.ion);
  point.heatCapacity = mixture.heatCapacity;
  point.dPDT = mixture.dPDT;
  point.dPDLnRho = mixture.dPDLnRho;
  if (model.bonding) {
    const BondingParts bonding = BondingTerm(model.fit, density);
    point.bonding = {bonding.energy - model.zero.bonding, bonding.energy - model.zero.bonding, 0.0L,
                     bonding.pressure};
    point.dPDLnRho += bonding.dPDLnRho;
  }
  point.total = Sum(point.electron, point.ion, point.bonding);
  point.zstar = mixture.zstar;
  point.solid = mixture.solid;
  point.densities = mixture.densities;
  point.relativeError = mixture.relativeError;
  point.responseError = mixture.responseError;
  return point;
}

}  // namespace tfion
