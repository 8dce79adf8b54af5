// SolveEosMany: each distinct material of the run made ready once (its
// bonding fit costs a cold cell per species), then the states solved on the
// ordered run's threads and handed over in input order, each as SolveEos
// gives it.
#include <tfion/many.h>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "api/eos_maxwell.h"
#include "api/eos_rules.h"
#include "api/eos_state.h"
#include "api/public_status.h"
#include "platform/ordered_run.h"

namespace tfion {
namespace {

bool SameMaterial(const MaterialRequest& a, const MaterialRequest& b) {
  return a.name == b.name && a.referenceDensity == b.referenceDensity &&
         a.bulkModulus == b.bulkModulus && a.bonding == b.bonding && a.maxwell == b.maxwell;
}

// A request read, and which of the run's models it uses.
struct PreparedRequest {
  InputCheck check;
  EosRead read;
  std::size_t model = 0;
};

struct PreparedRun {
  std::vector<PreparedRequest> requests;
  std::vector<EosModel> models;
};

PreparedRun Prepare(const std::vector<EosManyInput>& requests, const EosNames& names) {
  PreparedRun run;
  std::vector<const MaterialRequest*> materials;
  run.requests.resize(requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    PreparedRequest& one = run.requests[i];
    one.check = ReadEosRequest(requests[i], names, &one.read);
    if (one.check.status != Status::kOk) continue;
    std::size_t k = 0;
    while (k < materials.size() && !SameMaterial(*materials[k], requests[i].material)) ++k;
    if (k == materials.size()) {
      materials.push_back(&requests[i].material);
      run.models.push_back(PrepareEosModel(one.read.material.material, one.read.material.choice));
    }
    one.model = k;
  }
  return run;
}

EosState SolvePrepared(const PreparedRun& run, std::size_t i) {
  const PreparedRequest& one = run.requests[i];
  EosState state;
  if (one.check.status != Status::kOk) {
    state.status = one.check.status;
    state.reason = one.check.reason;
    return state;
  }
  const EosModel& model = run.models[one.model];
  if (model.status != SolveStatus::kSolved) {
    state.status = PublicStatus(model.status);
    state.reason = model.reason;
    return state;
  }
  state = SolveModelState(model, one.read.density, one.read.temperatureEv);
  if (one.read.material.maxwell) state = WithMaxwell(model, state);
  state.material = one.read.material.material.name;
  return state;
}

}  // namespace

std::size_t SolveEosMany(const std::vector<EosManyInput>& requests, const EosSink& sink,
                         const ManyOptions& options, const EosNames& names) {
  const PreparedRun run = Prepare(requests, names);
  std::size_t taken = 0;
  const unsigned threads = options.threads > 0 ? options.threads : DefaultJobCount();
  RunInOrder<EosState>(
      requests.size(), threads, [&](std::size_t i) { return SolvePrepared(run, i); },
      [&](std::size_t i, EosState&& state) {
        ++taken;
        return sink ? sink(i, std::move(state)) : true;
      });
  return taken;
}

std::vector<EosState> SolveEosMany(const std::vector<EosManyInput>& requests,
                                   const ManyOptions& options, const EosNames& names) {
  std::vector<EosState> states;
  states.reserve(requests.size());
  SolveEosMany(
      requests,
      [&states](std::size_t, EosState&& state) {
        states.push_back(std::move(state));
        return true;
      },
      options, names);
  return states;
}

}  // namespace tfion
