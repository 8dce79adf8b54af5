// The model's states turned into the curves' view: each temperature
// derivative from per kelvin to per eV, and (dE/drho)_T from the
// thermodynamic identity (P - T (dP/dT)_rho) / rho^2, which the public state
// does not carry.
#include "api/model_curves.h"

#include "api/eos_state.h"
#include "eos/eos_units.h"

namespace tfion {

ThermoPoint ThermoOf(const EosState& state) {
  ThermoPoint point;
  if (state.status != Status::kOk) {
    point.ok = false;
    point.reason = state.reason;
    return point;
  }
  const long double perEv = KelvinPerEv();
  point.pressure = state.pressure;
  point.energy = state.energy;
  point.freeEnergy = state.freeEnergy;
  point.entropy = state.entropy * perEv;
  point.dPdRho = state.dPdRho;
  point.dPdT = state.dPdT * perEv;
  point.dEdT = state.heatCapacity * perEv;
  point.dEdRho =
      (state.pressure - state.temperatureK * state.dPdT) / (state.density * state.density);
  return point;
}

ThermoFunction ModelFunction(const EosModel& model) {
  return [&model](long double density, long double temperatureEv) {
    return ThermoOf(SolveModelState(model, density, temperatureEv));
  };
}

LoopRange LoopRangeOf(const EosModel& model) {
  return {1e-6L * model.referenceDensity, model.referenceDensity};
}

}  // namespace tfion
