// Many ions or many cells solved at once on several threads: inputs in, one
// result per input out in the order of the inputs, whatever the threads do,
// each result the one Solve or SolveCell gives for its input. A sink may
// take the results one by one as they come, in order, so that a long run
// writes its first rows before its last are solved and keeps no more in
// memory than the threads have in hand.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <tfion/cell.h>
#include <tfion/eos.h>
#include <tfion/export.h>
#include <tfion/ion.h>

namespace tfion {

// What one element of a run is, for each model.
using IonManyInput = IonInput;
using CellManyInput = CellRequest;
using EosManyInput = EosRequest;

// Takes the result of input `index`, on the thread that called SolveMany,
// for index = 0, 1, 2, ... in order, once that result and every one before
// it are done (that thread solves too, and hands over what is done between
// its own solves); the result is the sink's to keep. Returning false
// stops the run: the inputs not yet started are never solved and no later
// result is handed over. An exception thrown by the sink stops the run the
// same way and leaves SolveMany once the solves under way have ended.
using IonSink = std::function<bool(std::size_t index, IonResult&& result)>;
using CellSink = std::function<bool(std::size_t index, CellState&& state)>;
using EosSink = std::function<bool(std::size_t index, EosState&& state)>;

// How a run goes: SolveMany(ions, {4}) or SolveMany(ions, {.threads = 4}).
struct ManyOptions {
  // The threads, the calling one among them: 0 for the cores this process
  // may run on, 1 for the calling thread alone. When the system cannot start
  // the threads asked for, the run goes on with those it got, or on the
  // calling thread alone.
  unsigned threads = 0;
  // Ions: false leaves each result's profile empty, its solution freed on
  // the thread that solved it, for a run that needs the quantities alone
  // (less memory, and no solution freed far from where it was made).
  bool profiles = true;
};

// Solves every ion on `threads` threads, the calling one among them (0:
// the cores this process may run on; 1: the calling thread alone), and
// gives the results in input order, each as Solve(ions[i], settings) gives
// it: a bad or unsolvable ion has its status and reason and stops nothing. When the system cannot
// start the threads asked for, the run goes on with those it got, or on the calling thread alone.
// Thread safety: any number of runs may go on at once, from any threads; the inputs must not change
// while a run reads them. Throws std::bad_alloc only when the results themselves do not fit in
// memory.
TFION_API std::vector<IonResult> SolveMany(const std::vector<IonManyInput>& ions,
                                           const ManyOptions& options = ManyOptions(),
                                           const SolverSettings& settings = SolverSettings());

// The same run with each result handed to the sink instead of kept (see
// IonSink). Gives the number of results the sink took: ions.size(), or
// fewer when the sink stopped the run.
TFION_API std::size_t SolveMany(const std::vector<IonManyInput>& ions, const IonSink& sink,
                                const ManyOptions& options = ManyOptions(),
                                const SolverSettings& settings = SolverSettings());

// Solves every cell as SolveCell(cells[i]) does, on the threads the options
// give, and gives the states in input order.
TFION_API std::vector<CellState> SolveMany(const std::vector<CellManyInput>& cells,
                                           const ManyOptions& options = ManyOptions());

// The same run with each state handed to the sink instead of kept (see
// CellSink); the number of states the sink took.
TFION_API std::size_t SolveMany(const std::vector<CellManyInput>& cells, const CellSink& sink,
                                const ManyOptions& options = ManyOptions());

// Solves every state as SolveEos(requests[i], names) does, on the threads
// the options give, and gives the states in input order. Each material of
// the run (requests whose MaterialRequests are equal) is made ready once:
// its bonding correction fitted and its zero of energy found on the calling
// thread before the states are solved.
TFION_API std::vector<EosState> SolveEosMany(const std::vector<EosManyInput>& requests,
                                             const ManyOptions& options = ManyOptions(),
                                             const EosNames& names = EosNames());

// The same run with each state handed to the sink instead of kept (see
// CellSink); the number of states the sink took.
TFION_API std::size_t SolveEosMany(const std::vector<EosManyInput>& requests, const EosSink& sink,
                                   const ManyOptions& options = ManyOptions(),
                                   const EosNames& names = EosNames());

}  // namespace tfion
