// SolveMany: the ions and cells of a run solved on the ordered run's threads,
// each by the library's own Solve or SolveCell, and handed over in input
// order. The results kept for the caller are the sink's work, so both forms
// share one run.
#include <tfion/many.h>

#include <utility>

#include "platform/ordered_run.h"

namespace tfion {
namespace {

unsigned Threads(const ManyOptions& options) {
  return options.threads > 0 ? options.threads : DefaultJobCount();
}

// An empty sink takes each result and drops it.
template <typename Result, typename Input, typename SolveOne>
std::size_t RunMany(const std::vector<Input>& inputs, const ManyOptions& options, SolveOne&& solve,
                    const std::function<bool(std::size_t, Result&&)>& sink) {
  std::size_t taken = 0;
  RunInOrder<Result>(
      inputs.size(), Threads(options), [&](std::size_t i) { return solve(inputs[i]); },
      [&](std::size_t i, Result&& result) {
        ++taken;
        return sink ? sink(i, std::move(result)) : true;
      });
  return taken;
}

// The sink of the forms that keep every result.
template <typename Result>
auto KeepInto(std::vector<Result>& kept) {
  return [&kept](std::size_t, Result&& result) {
    kept.push_back(std::move(result));
    return true;
  };
}

}  // namespace

std::size_t SolveMany(const std::vector<IonManyInput>& ions, const IonSink& sink,
                      const ManyOptions& options, const SolverSettings& settings) {
  auto solve = [&](const IonManyInput& ion) {
    IonResult result = Solve(ion, settings);
    if (!options.profiles) result.profile = Profile();  // freed where it was made
    return result;
  };
  return RunMany<IonResult>(ions, options, solve, sink);
}

std::vector<IonResult> SolveMany(const std::vector<IonManyInput>& ions, const ManyOptions& options,
                                 const SolverSettings& settings) {
  std::vector<IonResult> results;
  results.reserve(ions.size());
  SolveMany(ions, KeepInto(results), options, settings);
  return results;
}

std::size_t SolveMany(const std::vector<CellManyInput>& cells, const CellSink& sink,
                      const ManyOptions& options) {
  return RunMany<CellState>(
      cells, options, [](const CellManyInput& cell) { return SolveCell(cell); }, sink);
}

std::vector<CellState> SolveMany(const std::vector<CellManyInput>& cells,
                                 const ManyOptions& options) {
  std::vector<CellState> states;
  states.reserve(cells.size());
  SolveMany(cells, KeepInto(states), options);
  return states;
}

}  // namespace tfion
