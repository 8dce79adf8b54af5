// SolveMany: the ions and cells of a run solved on the ordered run's threads,
// each by the library's own Solve or SolveCell, and handed over in input
// order. The results kept for the caller are the sink's work, so both forms
// share one run.
#include <tfion/many.h>

#include <utility>

#include "platform/ordered_run.h"

namespace tfion {
namespace {

unsigned Threads(unsigned threads) { return threads > 0 ? threads : DefaultJobCount(); }

// An empty sink takes each result and drops it.
template <typename Result, typename Input, typename SolveOne>
std::size_t RunMany(const std::vector<Input>& inputs, unsigned threads, SolveOne&& solve,
                    const std::function<bool(std::size_t, Result&&)>& sink) {
  std::size_t taken = 0;
  RunInOrder<Result>(
      inputs.size(), Threads(threads), [&](std::size_t i) { return solve(inputs[i]); },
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

std::size_t SolveMany(const std::vector<IonManyInput>& ions, const IonSink& sink, unsigned threads,
                      const SolverSettings& settings) {
  return RunMany<IonResult>(
      ions, threads, [&settings](const IonManyInput& ion) { return Solve(ion, settings); }, sink);
}

std::vector<IonResult> SolveMany(const std::vector<IonManyInput>& ions, unsigned threads,
                                 const SolverSettings& settings) {
  std::vector<IonResult> results;
  results.reserve(ions.size());
  SolveMany(ions, KeepInto(results), threads, settings);
  return results;
}

std::size_t SolveMany(const std::vector<CellManyInput>& cells, const CellSink& sink,
                      unsigned threads) {
  return RunMany<CellState>(
      cells, threads, [](const CellManyInput& cell) { return SolveCell(cell); }, sink);
}

std::vector<CellState> SolveMany(const std::vector<CellManyInput>& cells, unsigned threads) {
  std::vector<CellState> states;
  states.reserve(cells.size());
  SolveMany(cells, KeepInto(states), threads);
  return states;
}

}  // namespace tfion
