// The batch command. A failed write to standard output (a full disk, a
// closed pipe with SIGPIPE ignored) stops the batch at once: the rows that
// follow would be lost too.
#include "command/batch_command.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "batch/batch_ion_row.h"
#include "batch/batch_run.h"
#include "batch/ordered_runner.h"
#include "batch/progress_line.h"

namespace tfion {
namespace {

struct OutputFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void WriteOrThrow(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t wrote = write(fd, text.data(), text.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) throw OutputFailure(std::strerror(wrote < 0 ? errno : EIO));
    text.remove_prefix(static_cast<std::size_t>(wrote));
  }
}

void WriteQuietly(int fd, std::string_view text) {
  try {
    WriteOrThrow(fd, text);
  } catch (const OutputFailure&) {
    // Nowhere left to say it.
  }
}

}  // namespace

int BatchCommand(const BatchOptions& options, const BatchStreams& streams) {
  std::vector<BatchEntry> entries;
  const std::string failure = ReadBatch(options.batchPath, entries);
  if (!failure.empty()) {
    streams.err("tfion solve: " + failure + "\n");
    return 2;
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
    return 1;
  }
}

int RunBatchCommand(const BatchOptions& options) {
  BatchStreams streams;
  streams.out = [](std::string_view text) { WriteOrThrow(STDOUT_FILENO, text); };
  streams.err = [](std::string_view text) { WriteQuietly(STDERR_FILENO, text); };
  streams.progress = isatty(STDERR_FILENO) == 1;
  streams.sharedTerminal = streams.progress && isatty(STDOUT_FILENO) == 1;
  return BatchCommand(options, streams);
}

}  // namespace tfion
