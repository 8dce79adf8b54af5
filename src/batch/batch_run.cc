// Running a batch: the ions of the good lines solved as one run of SolveMany
// (or of the stand-in solver on the same ordered threads), each row or
// message handed to the ordered output when its turn comes, and each bad line
// in its place between them.
#include "batch/batch_run.h"

#include <tfion/many.h>

#include "batch/ordered_output.h"
#include "platform/ordered_run.h"

namespace tfion {

BatchSummary RunBatch(const std::vector<BatchEntry>& entries, const BatchSettings& settings) {
  std::vector<std::size_t> ions;  // the entries that hold an ion, in order
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].line.kind == BatchLine::Kind::kIon) ions.push_back(i);
  }
  auto where = [&](const BatchEntry& entry) {
    return settings.sourceName + ":" + std::to_string(entry.lineNumber) + ": ";
  };

  BatchSummary summary;
  OrderedOutput output(settings.header, settings.out, settings.err);
  std::size_t handled = 0;  // the entries written so far
  auto handOver = [&](const BatchIonResult& result) {
    if (result.solved) {
      output.Row(result.row);
      ++summary.rows;
    } else {
      output.Message(where(entries[handled]) + result.reason + "\n");
      ++summary.failed;
    }
    ++handled;
    if (settings.progress) settings.progress(handled, entries.size());
  };
  // The bad lines before entry `end`, each in its place.
  auto badLinesUpTo = [&](std::size_t end) {
    for (; handled < end; ++handled) {
      output.Message(where(entries[handled]) + entries[handled].line.reason + "\n");
      ++summary.bad;
      if (settings.progress) settings.progress(handled + 1, entries.size());
    }
  };
  auto take = [&](std::size_t k, BatchIonResult&& result) {
    badLinesUpTo(ions[k]);
    handOver(result);
  };

  if (settings.solve) {
    RunInOrder<BatchIonResult>(
        ions.size(), settings.jobs, [&](std::size_t k) { return settings.solve(entries[ions[k]]); },
        take);
  } else {
    std::vector<IonManyInput> inputs;
    inputs.reserve(ions.size());
    for (const std::size_t i : ions) inputs.push_back(entries[i].line.ion);
    SolverSettings solver;
    solver.corrections = settings.corrections;
    SolveMany(
        inputs,
        [&](std::size_t k, IonResult&& solved) {
          BatchIonResult result;
          result.solved = solved.status == Status::kOk;
          if (result.solved) {
            result.row = settings.row(entries[ions[k]], solved.quantities);
          } else {
            result.reason = std::move(solved.reason);
          }
          take(k, std::move(result));
          return true;
        },
        {.threads = settings.jobs > 0 ? settings.jobs : 1, .profiles = false}, solver);
  }
  badLinesUpTo(entries.size());
  output.Flush();
  return summary;
}

}  // namespace tfion
