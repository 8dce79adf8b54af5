// The equation of state from C: the material's name and options made into
// the C++ request (a NaN number is "none given", C having no optional) and
// SolveEos's state, ReferenceOf's data and SolveHugoniot's curve copied into
// the C structs and the caller's arrays.
#include <tfion/c.h>
#include <tfion/eos.h>
#include <tfion/hugoniot.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "capi/c_call.h"

namespace tfion {
namespace {

// A C number that may be "none given" (NaN) as the request's optional.
std::optional<Number> Given(double value) {
  if (std::isnan(value)) return std::nullopt;
  return Number(Wide(value));
}

// The material's request from its name and options (NULL: the defaults).
MaterialRequest MaterialOf(const char* name, const tfion_material_options* options) {
  MaterialRequest material;
  material.name = name;
  if (options != nullptr) {
    material.referenceDensity = Given(options->reference_density);
    material.bulkModulus = Given(options->bulk_modulus);
    material.bonding = options->bonding != 0;
    material.maxwell = options->maxwell != 0;
  }
  return material;
}

template <typename CParts>
CParts FromParts(const EosParts& parts) {
  using Real = decltype(CParts::electron);
  return CParts{static_cast<Real>(parts.electron), static_cast<Real>(parts.ion),
                static_cast<Real>(parts.bonding)};
}

int CPhase(Phase phase) {
  switch (phase) {
    case Phase::kSolid:
      return TFION_SOLID;
    case Phase::kTwoPhase:
      return TFION_TWO_PHASE;
    case Phase::kFluid:
      break;
  }
  return TFION_FLUID;
}

template <typename CEos>
void CopyEos(const EosState& s, CEos* out) {
  using Real = decltype(out->z);
  using CParts = decltype(out->pressure_parts);
  out->z = static_cast<Real>(s.z);
  out->molar_mass = static_cast<Real>(s.molarMass);
  out->density = static_cast<Real>(s.density);
  out->temperature_ev = static_cast<Real>(s.temperatureEv);
  out->temperature_k = static_cast<Real>(s.temperatureK);
  out->zstar = static_cast<Real>(s.zstar);
  out->pressure = static_cast<Real>(s.pressure);
  out->pressure_parts = FromParts<CParts>(s.pressureParts);
  out->energy = static_cast<Real>(s.energy);
  out->energy_parts = FromParts<CParts>(s.energyParts);
  out->free_energy = static_cast<Real>(s.freeEnergy);
  out->free_energy_parts = FromParts<CParts>(s.freeEnergyParts);
  out->entropy = static_cast<Real>(s.entropy);
  out->entropy_parts = FromParts<CParts>(s.entropyParts);
  out->heat_capacity = static_cast<Real>(s.heatCapacity);
  out->dp_dt = static_cast<Real>(s.dPdT);
  out->dp_drho = static_cast<Real>(s.dPdRho);
  out->sound_speed = static_cast<Real>(s.soundSpeed);
  out->gruneisen = static_cast<Real>(s.gruneisen);
  out->phase = CPhase(s.phase);
  out->relative_error = static_cast<Real>(s.relativeError);
}

template <typename CEos>
int EosInC(const char* material, long double density, long double temperatureEv,
           const tfion_material_options* options, CEos* state, char* reason,
           std::size_t size) noexcept {
  return CCall(reason, size, [&] {
    if (material == nullptr) {
      return Finish(Status::kBadInput, "the material is a null pointer", reason, size);
    }
    EosRequest request;
    request.material = MaterialOf(material, options);
    request.density = density;
    request.temperature = temperatureEv;
    const EosState solved = SolveEos(request);
    if (solved.status == Status::kOk && state != nullptr) CopyEos(solved, state);
    return Finish(solved.status, solved.reason, reason, size);
  });
}

}  // namespace
}  // namespace tfion

extern "C" {

tfion_material_options tfion_material_default_options(void) noexcept {
  const double none = std::nan("");
  return tfion_material_options{none, none, 1, 0};
}

int tfion_eos_solve(const char* material, double density, double temperature_ev,
                    const tfion_material_options* options, tfion_eos* state, char* reason,
                    size_t reason_size) noexcept {
  using tfion::Wide;
  return tfion::EosInC(material, Wide(density), Wide(temperature_ev), options, state, reason,
                       reason_size);
}

int tfion_eos_solve_l(const char* material, long double density, long double temperature_ev,
                      const tfion_material_options* options, tfion_eos_l* state, char* reason,
                      size_t reason_size) noexcept {
  return tfion::EosInC(material, density, temperature_ev, options, state, reason, reason_size);
}

int tfion_eos_reference(const char* material, const tfion_material_options* options,
                        tfion_material_reference* reference, char* source, size_t source_size,
                        char* reason, size_t reason_size) noexcept {
  using namespace tfion;
  return CCall(reason, reason_size, [&] {
    if (material == nullptr) {
      return Finish(Status::kBadInput, "the material is a null pointer", reason, reason_size);
    }
    const MaterialReference data = ReferenceOf(MaterialOf(material, options));
    if (data.status != Status::kOk) return Finish(data.status, data.reason, reason, reason_size);
    if (reference != nullptr) {
      *reference = tfion_material_reference{static_cast<double>(data.z),
                                            static_cast<double>(data.molarMass),
                                            static_cast<double>(data.referenceDensity),
                                            static_cast<double>(data.bulkModulus),
                                            static_cast<double>(data.cohesiveEnergy),
                                            static_cast<double>(data.measuredCohesiveEnergy)};
    }
    WriteReason(data.source, source, source_size);
    return Finish(Status::kOk, "", reason, reason_size);
  });
}

tfion_hugoniot_settings tfion_hugoniot_default_settings(void) noexcept {
  const double none = std::nan("");
  return tfion_hugoniot_settings{none, none, none, none, tfion::HugoniotRequest().points};
}

int tfion_eos_hugoniot(const char* material, const tfion_material_options* options,
                       const tfion_hugoniot_settings* settings, tfion_hugoniot* curve,
                       tfion_hugoniot_point* points, size_t points_size, char* reason,
                       size_t reason_size) noexcept {
  using namespace tfion;
  return CCall(reason, reason_size, [&] {
    if (material == nullptr) {
      return Finish(Status::kBadInput, "the material is a null pointer", reason, reason_size);
    }
    if (points == nullptr && points_size > 0) {
      return Finish(Status::kBadInput, "the points are a null pointer", reason, reason_size);
    }
    HugoniotRequest request;
    request.material = MaterialOf(material, options);
    if (settings != nullptr) {
      request.initialDensity = Given(settings->initial_density);
      request.initialTemperature = Given(settings->initial_temperature_ev);
      request.pressureMax = Given(settings->pressure_max);
      request.pressureMin = Given(settings->pressure_min);
      request.points = settings->points;
    }
    const Hugoniot solved = SolveHugoniot(request);
    if (solved.status != Status::kOk) {
      return Finish(solved.status, solved.reason, reason, reason_size);
    }
    const std::size_t written = std::min(points_size, solved.points.size());
    for (std::size_t i = 0; i < written; ++i) {
      const HugoniotState& p = solved.points[i];
      points[i] = tfion_hugoniot_point{
          static_cast<double>(p.density),       static_cast<double>(p.compression),
          static_cast<double>(p.temperatureEv), static_cast<double>(p.pressure),
          static_cast<double>(p.energy),        static_cast<double>(p.shockSpeed),
          static_cast<double>(p.particleSpeed)};
    }
    if (curve != nullptr) {
      *curve = tfion_hugoniot{static_cast<double>(solved.initialDensity),
                              static_cast<double>(solved.initialTemperatureEv),
                              static_cast<double>(solved.initialPressure),
                              static_cast<double>(solved.initialEnergy), solved.points.size()};
    }
    return Finish(Status::kOk, "", reason, reason_size);
  });
}

}  // extern "C"
