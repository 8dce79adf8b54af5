// The numbers of a SESAME table: the grid checked, every state solved by
// SolveEosMany (the material made ready once), and each state's parts
// sorted into the tables: 304 the electrons less their T = 0 value at the
// same density, 306 that value plus the bonding term, 305 the ions, 303 and
// 301 their sums, 601 Z* above T = 0.
#include <tfion/sesame.h>

#include <cmath>
#include <cstdio>
#include <string_view>

#include <tfion/many.h>

#include "api/eos_rules.h"
#include "api/guarded_call.h"
#include "api/public_status.h"
#include "cell/cell_units.h"

namespace tfion {
namespace {

constexpr std::size_t kMinimumPoints = 4;  // a reader's rational interpolation needs 4
constexpr int kPerDecade = 8;

std::vector<long double> LogGrid(int fromExponent, int toExponent) {
  std::vector<long double> grid;
  for (int k = fromExponent * kPerDecade; k <= toExponent * kPerDecade; ++k) {
    grid.push_back(std::pow(10.0L, static_cast<long double>(k) / kPerDecade));
  }
  return grid;
}

std::string Decimal(long double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.9Lg", value);
  return text;
}

// "" when the axis is finite and strictly rising.
std::string RisingRefusal(const std::vector<long double>& axis, std::string_view name) {
  for (std::size_t i = 0; i < axis.size(); ++i) {
    if (!std::isfinite(axis[i])) {
      return "the " + std::string(name) + " of a SESAME table must be finite numbers";
    }
    if (i > 0 && !(axis[i] > axis[i - 1])) {
      return "the " + std::string(name) + " of a SESAME table must rise strictly";
    }
  }
  return "";
}

// "" when the axis holds at least 4 values above 0 (the temperatures too,
// which 601 takes in the logarithm).
std::string CountRefusal(const std::vector<long double>& axis, std::string_view name) {
  std::size_t above = 0;
  for (const long double value : axis) above += value > 0.0L ? 1 : 0;
  if (above >= kMinimumPoints) return "";
  return "a SESAME table needs at least 4 " + std::string(name) + " above 0" +
         (name == "temperatures" ? " (its Z* table 601 is in the logarithm of T)" : "");
}

void Reserve(SesameArrays& arrays, std::size_t n) {
  arrays.pressure.reserve(n);
  arrays.energy.reserve(n);
  arrays.freeEnergy.reserve(n);
}

void Push(SesameArrays& arrays, long double p, long double e, long double f) {
  arrays.pressure.push_back(p);
  arrays.energy.push_back(e);
  arrays.freeEnergy.push_back(f);
}

// The work of BuildSesameTables, which GuardedCall runs.
SesameTables Build(const SesameRequest& request, const EosNames& names) {
  SesameTables tables;
  MaterialRead read;
  const InputCheck check = ReadMaterialRequest(request.material, names, &read);
  tables.status = check.status;
  tables.reason = check.reason;
  if (check.status != Status::kOk) return tables;
  const EosModel model = PrepareEosModel(read.material, read.choice);
  if (model.status != SolveStatus::kSolved) {
    tables.status = PublicStatus(model.status);
    tables.reason = model.reason;
    return tables;
  }
  tables.material = read.material.name;
  tables.z = model.z;
  tables.molarMass = model.molarMass;
  tables.referenceDensity = model.referenceDensity;
  tables.bulkModulus = model.bulkModulus;
  tables.bonding = model.bonding;
  tables.maxwell = read.maxwell;
  if (model.bonding) {
    tables.bondingExponent = model.fit.b;
    tables.bondingEnergy = model.fit.e0 * kHartreeEv;
  }
  tables.densities = request.densities.empty() ? DefaultSesameDensities(model.referenceDensity)
                                               : request.densities;
  tables.temperaturesEv =
      request.temperatures.empty() ? DefaultSesameTemperatures() : request.temperatures;
  std::string refusal = RisingRefusal(tables.densities, "densities");
  if (refusal.empty()) refusal = RisingRefusal(tables.temperaturesEv, "temperatures");
  if (!refusal.empty()) {
    tables.status = Status::kBadInput;
    tables.reason = refusal;
    return tables;
  }

  // The grid's corners bound every state: the library's rules on them
  // refuse before any work, in its words.
  for (const long double rho : {tables.densities.front(), tables.densities.back()}) {
    for (const long double t :
         {0.0L, tables.temperaturesEv.front(), tables.temperaturesEv.back()}) {
      EosRead corner;
      const InputCheck rules = ReadEosRequest({request.material, rho, t}, names, &corner);
      if (rules.status != Status::kOk) {
        tables.status = rules.status;
        tables.reason = rules.reason;
        return tables;
      }
    }
  }
  refusal = CountRefusal(tables.densities, "densities");
  if (refusal.empty()) refusal = CountRefusal(tables.temperaturesEv, "temperatures");
  if (!refusal.empty()) {
    tables.status = Status::kBadInput;
    tables.reason = refusal;
    return tables;
  }

  // The states: the T = 0 row first (the grid's own, or one added for the
  // cold curve), then the temperatures above 0, density fastest.
  const std::size_t nr = tables.densities.size();
  const bool coldInGrid = tables.temperaturesEv.front() == 0.0L;
  tables.firstHot = coldInGrid ? 1 : 0;
  std::vector<long double> solvedTemperatures = tables.temperaturesEv;
  if (!coldInGrid) solvedTemperatures.insert(solvedTemperatures.begin(), 0.0L);
  std::vector<EosManyInput> inputs;
  inputs.reserve(nr * solvedTemperatures.size());
  for (const long double t : solvedTemperatures) {
    for (const long double rho : tables.densities) inputs.push_back({request.material, rho, t});
  }
  std::vector<EosState> states(inputs.size());
  const std::size_t total = inputs.size();
  const EosSink sink = [&](std::size_t index, EosState&& state) {
    states[index] = std::move(state);
    if (request.progress) request.progress(index + 1, total);
    return states[index].status == Status::kOk;
  };
  ManyOptions options;
  options.threads = request.threads;
  const std::size_t done = SolveEosMany(inputs, sink, options, names);
  if (done < total || states[done - 1].status != Status::kOk) {
    const std::size_t bad = done == 0 ? 0 : done - 1;
    tables.status = states[bad].status;
    tables.reason = "the state at " + Decimal(inputs[bad].density.extended) + " g/cm3, " +
                    Decimal(inputs[bad].temperature.extended) + " eV: " + states[bad].reason;
    return tables;
  }

  const std::size_t nt = tables.temperaturesEv.size();
  const std::size_t offset = coldInGrid ? 0 : nr;  // the grid's first state among the solved
  for (SesameArrays* arrays : {&tables.total, &tables.ionCold, &tables.electron, &tables.ion}) {
    Reserve(*arrays, nr * nt);
  }
  Reserve(tables.cold, nr);
  for (std::size_t i = 0; i < nr; ++i) {
    const EosState& c = states[i];
    Push(tables.cold, c.pressureParts.electron + c.pressureParts.bonding,
         c.energyParts.electron + c.energyParts.bonding,
         c.freeEnergyParts.electron + c.freeEnergyParts.bonding);
  }
  for (std::size_t j = 0; j < nt; ++j) {
    tables.temperaturesK.push_back(states[offset + j * nr].temperatureK);
    for (std::size_t i = 0; i < nr; ++i) {
      const EosState& s = states[offset + j * nr + i];
      const EosState& c = states[i];
      Push(tables.total, s.pressure, s.energy, s.freeEnergy);
      Push(tables.electron, s.pressureParts.electron - c.pressureParts.electron,
           s.energyParts.electron - c.energyParts.electron,
           s.freeEnergyParts.electron - c.freeEnergyParts.electron);
      Push(tables.ion, s.pressureParts.ion, s.energyParts.ion, s.freeEnergyParts.ion);
      Push(tables.ionCold, s.pressureParts.ion + tables.cold.pressure[i],
           s.energyParts.ion + tables.cold.energy[i],
           s.freeEnergyParts.ion + tables.cold.freeEnergy[i]);
      if (j >= tables.firstHot) tables.zstar.push_back(s.zstar);
    }
  }
  tables.status = Status::kOk;
  tables.reason.clear();
  return tables;
}

}  // namespace

std::vector<long double> DefaultSesameDensities(long double referenceDensity) {
  std::vector<long double> grid = LogGrid(-6, 4);
  if (!(referenceDensity > grid.front() && referenceDensity < grid.back())) return grid;
  std::size_t nearest = 1;
  for (std::size_t i = 1; i + 1 < grid.size(); ++i) {
    if (std::fabs(std::log(grid[i] / referenceDensity)) <
        std::fabs(std::log(grid[nearest] / referenceDensity))) {
      nearest = i;
    }
  }
  grid[nearest] = referenceDensity;
  return grid;
}

std::vector<long double> DefaultSesameTemperatures() {
  std::vector<long double> grid = LogGrid(-3, 5);
  grid.insert(grid.begin(), 0.0L);
  return grid;
}

SesameTables BuildSesameTables(const SesameRequest& request, const EosNames& names) noexcept {
  return GuardedCall(Build, request, names);
}

}  // namespace tfion
