// `tfion solve --batch FILE|-`: reads the ions, solves them on the asked
// number of threads and writes the CSV to standard output as it goes, with
// a progress line on standard error when that is a terminal.
#pragma once

#include <functional>
#include <string_view>

#include "command/batch_options.h"

namespace tfion {

struct BatchStreams {
  std::function<void(std::string_view)> out;  // throws when the output fails
  std::function<void(std::string_view)> err;
  bool progress = false;  // draw the progress line on `err`
  bool sharedTerminal = false;  // out and err show on one terminal
};

// Exit status: 0 when every line gave a row, 1 when a line was bad or an ion
// was not solved, 2 when the batch could not be read.
int BatchCommand(const BatchOptions& options, const BatchStreams& streams);

// The batch on this process's standard output and standard error.
int RunBatchCommand(const BatchOptions& options);

}  // namespace tfion
