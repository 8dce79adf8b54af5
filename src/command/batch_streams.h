// The streams a batch or a table writes to: rows on standard output, which
// throw when the output fails, messages on standard error, and the progress
// line there when it is a terminal, kept out of the way of the other two.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "batch/progress_line.h"

namespace tfion {

struct BatchStreams {
  std::function<void(std::string_view)> out;  // throws when the output fails
  std::function<void(std::string_view)> err;
  bool progress = false;        // draw the progress line on `err`
  bool sharedTerminal = false;  // out and err show on one terminal
};

// This process's standard output (a failed write throws a
// std::runtime_error with the system's reason) and standard error, with the
// progress line when standard error is a terminal.
BatchStreams StandardBatchStreams();

// The streams with the progress line of `total` items named `unit`, drawn
// when streams.progress: it is cleared before each message and before each
// row on a shared terminal, so neither lands on it.
class ProgressedStreams {
 public:
  ProgressedStreams(const BatchStreams& streams, std::size_t total, std::string unit);
  void Out(std::string_view text);
  void Err(std::string_view text);
  // Redraws the line when it is due (see ProgressLine).
  void Update(std::size_t done);
  // Erases the line, at the end.
  void Clear();

 private:
  const BatchStreams& streams_;
  std::optional<ProgressLine> line_;
};

}  // namespace tfion
