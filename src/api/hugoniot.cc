// The Hugoniot and the critical point behind the public API: the request's
// rules (hugoniot_rules.h), the material's model made ready once, and the
// curves of src/eos traced over its states (model_curves.h), the results in
// the public units.
#include <tfion/hugoniot.h>

#include <charconv>
#include <cmath>
#include <vector>

#include "api/eos_state.h"
#include "api/guarded_call.h"
#include "api/hugoniot_rules.h"
#include "api/model_curves.h"
#include "api/public_status.h"
#include "eos/critical_point.h"
#include "eos/eos_units.h"
#include "eos/hugoniot_curve.h"

namespace tfion {
namespace {

// A pressure in a reason, to 6 digits.
std::string Gpa(long double value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
  return std::string(text, end.ptr) + " GPa";
}

template <typename Result>
Result Refused(Status status, std::string reason) {
  Result result;
  result.status = status;
  result.reason = std::move(reason);
  return result;
}

// The pressures of the points: P0 + the least jump up to P_max - P0, evenly
// in the logarithm, the last one P_max itself.
std::vector<long double> PointPressures(long double p0, long double least, long double most,
                                        int count) {
  std::vector<long double> pressures;
  const long double top = most - p0;
  for (int k = 0; k < count - 1; ++k) {
    pressures.push_back(
        p0 + least * std::pow(top / least,
                              static_cast<long double>(k) / static_cast<long double>(count - 1)));
  }
  pressures.push_back(most);
  return pressures;
}

Hugoniot SolveHugoniotRequest(const HugoniotRequest& request, const HugoniotNames& names) {
  HugoniotRead read;
  const InputCheck check = ReadHugoniotRequest(request, names, &read);
  if (check.status != Status::kOk) return Refused<Hugoniot>(check.status, check.reason);
  const EosModel model = PrepareEosModel(read.material.material, read.material.choice);
  if (model.status != SolveStatus::kSolved) {
    return Refused<Hugoniot>(PublicStatus(model.status), model.reason);
  }
  const std::string& name = read.material.material.name;
  const long double rho0 = model.referenceDensity;
  const long double initial = std::isnan(read.initialDensity) ? rho0 : read.initialDensity;
  if (std::isnan(initial)) {
    return Refused<Hugoniot>(Status::kBadInput, "the Hugoniot needs " +
                                                    std::string(names.initialDensity) + ": " +
                                                    name + " has no reference density built in");
  }
  // A porous start: the grains at full density, the powder at P = 0.
  const bool porous = !std::isnan(rho0) && initial < rho0;
  const long double grains = porous ? rho0 : initial;
  const EosState at = SolveModelState(model, grains, read.initialTemperatureEv);
  if (at.status != Status::kOk) {
    return Refused<Hugoniot>(at.status, "the initial state: " + at.reason);
  }
  const HugoniotStart start{1.0L / initial, porous ? 0.0L : at.pressure, at.energy, grains,
                            read.initialTemperatureEv};
  if (!(read.pressureMax > start.pressure)) {
    return Refused<Hugoniot>(Status::kBadInput, std::string(names.pressureMax) + " (" +
                                                    Gpa(read.pressureMax) +
                                                    ") must be above the initial pressure (" +
                                                    Gpa(start.pressure) + ")");
  }
  const long double top = read.pressureMax - start.pressure;
  const long double least = std::isnan(read.pressureMin) ? 1e-6L * top : read.pressureMin;
  if (!(least < top)) {
    return Refused<Hugoniot>(
        Status::kBadInput, std::string(names.pressureMin) + " (" + Gpa(least) + ") must be below " +
                               Gpa(top) + ", the pressure maximum less the initial pressure");
  }
  const HugoniotCurve curve =
      TraceHugoniot(ModelFunction(model), start,
                    PointPressures(start.pressure, least, read.pressureMax, read.points));
  Hugoniot result;
  result.material = name;
  result.initialDensity = initial;
  result.initialTemperatureEv = read.initialTemperatureEv;
  result.initialPressure = start.pressure;
  result.initialEnergy = start.energy;
  if (curve.status != SolveStatus::kSolved) {
    result.status =
        curve.status == SolveStatus::kBadInput ? Status::kBadInput : Status::kNoConvergence;
    const std::string reached =
        curve.reached > start.pressure ? Gpa(curve.reached) : "no pressure above the initial state";
    result.reason = "the Hugoniot of " + name + " reaches " + reached + ", not " +
                    Gpa(read.pressureMax) + ": " + curve.reason;
    return result;
  }
  result.status = Status::kOk;
  for (const HugoniotPoint& point : curve.points) {
    HugoniotState state;
    state.density = point.density;
    state.compression = point.density / initial;
    state.temperatureEv = point.temperature;
    state.pressure = point.pressure;
    state.energy = point.energy;
    state.shockSpeed = point.shockSpeed;
    state.particleSpeed = point.particleSpeed;
    result.points.push_back(state);
  }
  return result;
}

InputCheck CheckHugoniotRequest(const HugoniotRequest& request, const HugoniotNames& names) {
  HugoniotRead read;
  return ReadHugoniotRequest(request, names, &read);
}

CriticalPoint SolveCriticalPointRequest(const MaterialRequest& request, const EosNames& names) {
  MaterialRead read;
  const InputCheck check = ReadMaterialRequest(request, names, &read);
  if (check.status != Status::kOk) return Refused<CriticalPoint>(check.status, check.reason);
  const EosModel model = PrepareEosModel(read.material, read.choice);
  if (model.status != SolveStatus::kSolved) {
    return Refused<CriticalPoint>(PublicStatus(model.status), model.reason);
  }
  if (std::isnan(model.referenceDensity)) {
    return Refused<CriticalPoint>(Status::kBadInput, "the critical point is looked for below " +
                                                         std::string(names.referenceDensity) +
                                                         ", and " + read.material.name +
                                                         " has none built in: give it");
  }
  const LoopRange range = LoopRangeOf(model);
  // The search starts at 1 eV, the order of the loops' critical temperatures.
  const CriticalSolution found =
      FindCriticalPoint(ModelFunction(model), 1.0L, range.low, range.high);
  if (found.status != SolveStatus::kSolved) {
    return Refused<CriticalPoint>(Status::kNoConvergence,
                                  read.material.name + " has no critical point: " + found.reason);
  }
  CriticalPoint result;
  result.status = Status::kOk;
  result.material = read.material.name;
  result.density = found.density;
  result.temperatureEv = found.temperature;
  result.temperatureK = found.temperature * KelvinPerEv();
  result.pressure = found.pressure;
  return result;
}

}  // namespace

InputCheck CheckHugoniot(const HugoniotRequest& request, const HugoniotNames& names) noexcept {
  return GuardedCall(CheckHugoniotRequest, request, names);
}

Hugoniot SolveHugoniot(const HugoniotRequest& request, const HugoniotNames& names) noexcept {
  return GuardedCall(SolveHugoniotRequest, request, names);
}

CriticalPoint SolveCriticalPoint(const MaterialRequest& material, const EosNames& names) noexcept {
  return GuardedCall(SolveCriticalPointRequest, material, names);
}

}  // namespace tfion
