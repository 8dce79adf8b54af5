// Running a batch. Rows are gathered into pieces of about 64 KiB before
// they are written, so a batch of thousands of ions costs a handful of
// writes, and messages go out as soon as their line is reached in order.
#include "batch/batch_run.h"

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
  std::string pending = settings.header;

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
  auto flush = [&] {
    if (pending.empty()) return;
    settings.out(pending);
    pending.clear();
  };
  auto take = [&](std::size_t i, Outcome&& outcome) {
    if (!outcome.message.empty()) {
      // The rows before it go out first, so the two streams read in order
      // when they share a terminal.
      flush();
      settings.err(outcome.message);
      ++(outcome.bad ? summary.bad : summary.failed);
    } else {
      pending += outcome.row;
      ++summary.rows;
      if (pending.size() >= 65536) flush();
    }
    if (settings.progress) settings.progress(i + 1, entries.size());
  };
  RunInOrder<Outcome>(entries.size(), settings.jobs, work, take);
  flush();
  return summary;
}

}  // namespace tfion
