// c_s^2 = (dP/drho)_T + T (dP/dT)^2 / (rho^2 C_V) and Gamma = (dP/dT) /
// (rho C_V) (1 GPa cm^3/g = 1 MJ/kg = 1 (km/s)^2). At T = 0 the thermal
// term of c_s^2 vanishes (C_V and dP/dT go as T) and Gamma is their ratio's
// limit, which the cell's response does not give: NaN, as is a sound speed
// that is not real.
#include "api/eos_state.h"

#include <cmath>
#include <limits>

#include "api/public_status.h"
#include "cell/cell_units.h"
#include "eos/eos_units.h"

namespace tfion {
namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

struct Scales {
  long double pressure;  // GPa per hartree / bohr^3
  long double energy;    // MJ/kg per hartree / atom
  long double entropy;   // MJ/(kg K) per kB / atom
};

EosParts Parts(const EosPoint& point, long double EosPart::*field, long double scale) {
  return {point.electron.*field * scale, point.ion.*field * scale, point.bonding.*field * scale};
}

void CopyValues(const EosPoint& point, const Scales& unit, EosState& state) {
  state.zstar = point.zstar;
  state.pressure = point.total.pressure * unit.pressure;
  state.pressureParts = Parts(point, &EosPart::pressure, unit.pressure);
  state.energy = point.total.energy * unit.energy;
  state.energyParts = Parts(point, &EosPart::energy, unit.energy);
  state.freeEnergy = point.total.freeEnergy * unit.energy;
  state.freeEnergyParts = Parts(point, &EosPart::freeEnergy, unit.energy);
  state.entropy = point.total.entropy * unit.entropy;
  state.entropyParts = Parts(point, &EosPart::entropy, unit.entropy);
}

void CopyDerivatives(const EosPoint& point, const Scales& unit, EosState& state) {
  state.heatCapacity = point.heatCapacity * unit.entropy;
  state.dPdT = point.dPDT * unit.pressure / KelvinPerHartree();
  state.dPdRho = point.dPDLnRho * unit.pressure / state.density;
  long double soundSquared = state.dPdRho;
  if (state.temperatureK > 0.0L) {
    soundSquared += state.temperatureK * state.dPdT * state.dPdT /
                    (state.density * state.density * state.heatCapacity);
    state.gruneisen = state.dPdT / (state.density * state.heatCapacity);
  } else {
    state.gruneisen = kNaN;
  }
  state.soundSpeed = soundSquared >= 0.0L ? std::sqrt(soundSquared) : kNaN;
}

}  // namespace

EosState SolveModelState(const EosModel& model, long double density, long double temperatureEv) {
  EosState state;
  state.z = model.z;
  state.molarMass = model.molarMass;
  state.density = density;
  state.temperatureEv = temperatureEv;
  state.temperatureK = temperatureEv * KelvinPerEv();
  const EosPoint point = SolveEosPoint(model, density, temperatureEv / kHartreeEv);
  state.status = PublicStatus(point.status);
  state.reason = point.reason;
  if (state.status != Status::kOk) return state;
  const Scales unit{GpaPerAtomicPressure(), MegajoulePerKgPerHartree(model.molarMass),
                    MegajoulePerKgKelvinPerBoltzmann(model.molarMass)};
  CopyValues(point, unit, state);
  CopyDerivatives(point, unit, state);
  // The Maxwell construction (MaterialRequest::maxwell, eos_maxwell.h)
  // replaces a state inside the liquid-vapour coexistence by the lever
  // rule's and says Phase::kTwoPhase; without it the phase is the ions'.
  state.phase = point.solid ? Phase::kSolid : Phase::kFluid;
  state.relativeError = point.relativeError;
  return state;
}

}  // namespace tfion
