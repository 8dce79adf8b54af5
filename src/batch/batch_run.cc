// Running a batch: each line solved on the ordered runner, its row or its
// message handed to the ordered output when its turn comes.
#include "batch/batch_run.h"

#include "batch/ordered_output.h"
#include "batch/ordered_runner.h"

namespace tfion {
namespace {

struct Outcome {
  std::string row;      // the row, when solved
  std::string message;  // the whole message line, when not
  bool bad = false;     // the line itself was bad (not the solving)
};

}  // namespace

BatchSummary RunBatch(const std::vector<BatchEntry>& entries, const BatchSettings& settings) {
  auto work = [&](std::size_t i) {
    const BatchEntry& entry = entries[i];
    const std::string where = settings.sourceName + ":" + std::to_string(entry.lineNumber) + ": ";
    Outcome outcome;
    if (entry.line.kind != BatchLine::Kind::kIon) {
      outcome.bad = true;
      outcome.message = where + entry.line.reason + "\n";
      return outcome;
    }
    BatchIonResult result = settings.solve(entry);
    if (!result.solved) {
      outcome.message = where + result.reason + "\n";
      return outcome;
    }
    outcome.row = std::move(result.row);
    return outcome;
  };

  BatchSummary summary;
  OrderedOutput output(settings.header, settings.out, settings.err);
  auto take = [&](std::size_t i, Outcome&& outcome) {
    if (!outcome.message.empty()) {
      output.Message(outcome.message);
      ++(outcome.bad ? summary.bad : summary.failed);
    } else {
      output.Row(outcome.row);
      ++summary.rows;
    }
    if (settings.progress) settings.progress(i + 1, entries.size());
  };
  RunInOrder<Outcome>(entries.size(), settings.jobs, work, take);
  output.Flush();
  return summary;
}

}  // namespace tfion
