// The batch command. A failed write to standard output (a full disk, a
// closed pipe with SIGPIPE ignored) stops the batch at once: the rows that
// follow would be lost too.
#include "command/batch_command.h"

#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "batch/batch_ion_row.h"
#include "batch/batch_run.h"
#include "batch/ordered_runner.h"
#include "batch/progress_line.h"
#include "files/standard_streams.h"

namespace tfion {
namespace {

struct OutputFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void WriteOrThrow(StandardStream stream, std::string_view text) {
  if (const int error = WriteStandard(stream, text)) throw OutputFailure(std::strerror(error));
}

}  // namespace

ExitStatus BatchCommand(const BatchOptions& options, const BatchStreams& streams) {
  std::vector<BatchEntry> entries;
  const std::string failure = ReadBatch(options.batchPath, entries);
  if (!failure.empty()) {
    streams.err("tfion solve: " + failure + "\n");
    return kExitBadInput;
  }
  std::optional<ProgressLine> progress;
  if (streams.progress) progress.emplace(entries.size(), streams.err, SteadySeconds);

  BatchSettings settings;
  settings.sourceName = BatchSourceName(options.batchPath);
  settings.jobs = options.jobs > 0 ? options.jobs : DefaultJobCount();
  settings.header = options.jsonLines ? "" : BatchCsvHeader();
  settings.solve = options.jsonLines ? SolveBatchJsonLine : SolveBatchCsvRow;
  settings.out = [&](std::string_view text) {
    if (progress && streams.sharedTerminal) progress->Clear();
    streams.out(text);
  };
  settings.err = [&](std::string_view text) {
    if (progress) progress->Clear();
    streams.err(text);
  };
  if (progress) settings.progress = [&](std::size_t done, std::size_t) { progress->Update(done); };
  try {
    const BatchSummary summary = RunBatch(entries, settings);
    if (progress) progress->Clear();
    return summary.ExitStatus();
  } catch (const OutputFailure& output) {
    if (progress) progress->Clear();
    streams.err(std::string("tfion solve: cannot write the output: ") + output.what() + "\n");
    return kExitFailed;
  }
}

ExitStatus RunBatchCommand(const BatchOptions& options) {
  BatchStreams streams;
  streams.out = [](std::string_view text) { WriteOrThrow(StandardStream::kOutput, text); };
  // A refused write to standard error leaves nowhere to say it.
  streams.err = [](std::string_view text) { WriteStandard(StandardStream::kError, text); };
  streams.progress = IsTerminal(StandardStream::kError);
  streams.sharedTerminal = streams.progress && IsTerminal(StandardStream::kOutput);
  return BatchCommand(options, streams);
}

}  // namespace tfion
