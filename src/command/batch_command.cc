// The batch command. A failed write to standard output (a full disk, a
// closed pipe with SIGPIPE ignored) stops the batch at once: the rows that
// follow would be lost too.
#include "command/batch_command.h"

#include <stdexcept>
#include <string>

#include "batch/batch_ion_row.h"
#include "batch/batch_run.h"
#include "command/refusal_line.h"
#include "platform/ordered_run.h"

namespace tfion {

ExitStatus BatchCommand(const BatchOptions& options, const BatchStreams& streams) {
  std::vector<BatchEntry> entries;
  const std::string failure = ReadBatch(options.batchPath, entries);
  if (!failure.empty()) {
    streams.err(RefusalLine("tfion solve", failure));
    return kExitBadInput;
  }
  ProgressedStreams progressed(streams, entries.size(), "ions");

  BatchSettings settings;
  settings.sourceName = BatchSourceName(options.batchPath);
  settings.jobs = options.jobs > 0 ? options.jobs : DefaultJobCount();
  settings.header = options.jsonLines ? "" : BatchCsvHeader(options.corrections);
  settings.row = options.jsonLines ? BatchJsonLine : BatchCsvRow;
  settings.corrections = options.corrections;
  settings.out = [&](std::string_view text) { progressed.Out(text); };
  settings.err = [&](std::string_view text) { progressed.Err(text); };
  settings.progress = [&](std::size_t done, std::size_t) { progressed.Update(done); };
  try {
    const BatchSummary summary = RunBatch(entries, settings);
    progressed.Clear();
    return summary.ExitStatus();
  } catch (const std::runtime_error& output) {
    progressed.Err(std::string("tfion solve: cannot write the output: ") + output.what() + "\n");
    return kExitFailed;
  }
}

ExitStatus RunBatchCommand(const BatchOptions& options) {
  return BatchCommand(options, StandardBatchStreams());
}

}  // namespace tfion
