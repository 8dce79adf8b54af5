// The equation of state behind the public API: the request's rules
// (eos_rules.h), the material's model made ready (the bonding correction
// fitted, the zero of energy found) and solved at the state, the result in
// the public units (eos_state.h), and the material's reference.
#include <tfion/eos.h>

#include <cmath>
#include <limits>

#include "api/eos_maxwell.h"
#include "api/eos_rules.h"
#include "api/eos_state.h"
#include "api/guarded_call.h"
#include "api/public_status.h"
#include "cell/cell_units.h"

namespace tfion {
namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

EosState RefusedState(const InputCheck& check) {
  EosState refused;
  refused.status = check.status;
  refused.reason = check.reason;
  return refused;
}

// The work of SolveEos, which GuardedCall runs.
EosState SolveEosRequest(const EosRequest& request, const EosNames& names) {
  EosRead read;
  const InputCheck check = ReadEosRequest(request, names, &read);
  if (check.status != Status::kOk) return RefusedState(check);
  const EosModel model = PrepareEosModel(read.material.material, read.material.choice);
  if (model.status != SolveStatus::kSolved) {
    return RefusedState({PublicStatus(model.status), model.reason});
  }
  EosState state = SolveModelState(model, read.density, read.temperatureEv);
  if (read.material.maxwell) state = WithMaxwell(model, state);
  state.material = read.material.material.name;
  return state;
}

// The work of CheckEos, which GuardedCall runs.
InputCheck CheckEosRequest(const EosRequest& request, const EosNames& names) {
  EosRead read;
  return ReadEosRequest(request, names, &read);
}

// The work of ReferenceOf, which GuardedCall runs.
MaterialReference ReferenceOfMaterial(const MaterialRequest& request, const EosNames& names) {
  MaterialReference reference;
  MaterialRead read;
  const InputCheck check = ReadMaterialRequest(request, names, &read);
  reference.status = check.status;
  reference.reason = check.reason;
  if (check.status != Status::kOk) return reference;
  const EosModel model = PrepareEosModel(read.material, read.choice);
  reference.status = PublicStatus(model.status);
  reference.reason = model.reason;
  reference.material = read.material.name;
  reference.z = model.z;
  reference.molarMass = model.molarMass;
  reference.referenceDensity = model.referenceDensity;
  reference.bulkModulus = model.bulkModulus;
  reference.cohesiveEnergy =
      model.status == SolveStatus::kSolved ? model.cohesiveEnergy * kHartreeEv : kNaN;
  reference.measuredCohesiveEnergy = read.material.cohesiveEnergy;
  reference.source = read.material.source;
  return reference;
}

}  // namespace

InputCheck CheckEos(const EosRequest& request, const EosNames& names) noexcept {
  return GuardedCall(CheckEosRequest, request, names);
}

EosState SolveEos(const EosRequest& request, const EosNames& names) noexcept {
  return GuardedCall(SolveEosRequest, request, names);
}

MaterialReference ReferenceOf(const MaterialRequest& material, const EosNames& names) noexcept {
  return GuardedCall(ReferenceOfMaterial, material, names);
}

}  // namespace tfion
