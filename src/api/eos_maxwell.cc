// The construction reuses the coexistence of src/eos over the model's own
// states and solves the two coexisting states once more in the public form,
// so that their parts (electron, ion, bonding) can be mixed like the totals.
#include "api/eos_maxwell.h"

#include <algorithm>
#include <cmath>

#include "api/eos_state.h"
#include "api/model_curves.h"
#include "eos/coexistence.h"
#include "eos/eos_units.h"

namespace tfion {
namespace {

long double Lever(long double x, long double vapour, long double liquid) {
  return x * vapour + (1.0L - x) * liquid;
}

EosParts Lever(long double x, const EosParts& vapour, const EosParts& liquid) {
  return {Lever(x, vapour.electron, liquid.electron), Lever(x, vapour.ion, liquid.ion),
          Lever(x, vapour.bonding, liquid.bonding)};
}

}  // namespace

EosState WithMaxwell(const EosModel& model, const EosState& state) {
  if (state.status != Status::kOk || std::isnan(model.referenceDensity) ||
      state.density >= model.referenceDensity || !(state.temperatureEv > 0.0L)) {
    return state;
  }
  const LoopRange range = LoopRangeOf(model);
  const Coexistence coexistence =
      FindCoexistence(ModelFunction(model), state.temperatureEv, range.low, range.high);
  if (coexistence.status != SolveStatus::kSolved) {
    EosState failed = state;
    failed.status = Status::kNoConvergence;
    failed.reason = "the Maxwell construction: " + coexistence.reason;
    return failed;
  }
  if (!coexistence.loop || state.density <= coexistence.vapourDensity ||
      state.density >= coexistence.liquidDensity) {
    return state;
  }
  const EosState vapour = SolveModelState(model, coexistence.vapourDensity, state.temperatureEv);
  const EosState liquid = SolveModelState(model, coexistence.liquidDensity, state.temperatureEv);
  if (vapour.status != Status::kOk || liquid.status != Status::kOk) {
    EosState failed = state;
    failed.status = Status::kNoConvergence;
    failed.reason = "the Maxwell construction: " +
                    (vapour.status != Status::kOk ? vapour.reason : liquid.reason);
    return failed;
  }
  const long double x = VapourFraction(coexistence, state.density);
  const ThermoPoint mixed = TwoPhasePoint(coexistence, state.density, state.temperatureEv);
  const long double perEv = KelvinPerEv();
  EosState two = state;
  two.zstar = Lever(x, vapour.zstar, liquid.zstar);
  two.pressure = coexistence.pressure;
  two.pressureParts = Lever(x, vapour.pressureParts, liquid.pressureParts);
  two.energy = Lever(x, vapour.energy, liquid.energy);
  two.energyParts = Lever(x, vapour.energyParts, liquid.energyParts);
  two.freeEnergy = Lever(x, vapour.freeEnergy, liquid.freeEnergy);
  two.freeEnergyParts = Lever(x, vapour.freeEnergyParts, liquid.freeEnergyParts);
  two.entropy = Lever(x, vapour.entropy, liquid.entropy);
  two.entropyParts = Lever(x, vapour.entropyParts, liquid.entropyParts);
  two.heatCapacity = mixed.dEdT / perEv;
  two.dPdT = mixed.dPdT / perEv;
  two.dPdRho = 0.0L;
  // c_s^2 = (dP/drho)_T + T (dP/dT)^2 / (rho^2 C_V), the first term 0 here.
  two.soundSpeed = std::sqrt(two.temperatureK * two.dPdT * two.dPdT /
                             (two.density * two.density * two.heatCapacity));
  two.gruneisen = two.dPdT / (two.density * two.heatCapacity);
  two.phase = Phase::kTwoPhase;
  two.relativeError = std::max(vapour.relativeError, liquid.relativeError);
  return two;
}

}  // namespace tfion
