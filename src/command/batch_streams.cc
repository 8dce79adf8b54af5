// The standard streams of a batch, and its progress line kept beside them.
#include "command/batch_streams.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "files/standard_streams.h"
#include "platform/steady_seconds.h"

namespace tfion {
namespace {

// Local to this file, so callers catch it as its base std::runtime_error and print what() as the
// reason.
struct OutputFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace

BatchStreams StandardBatchStreams() {
  BatchStreams streams;
  streams.out = [](std::string_view text) {
    // WriteStandard gives 0 on success and otherwise an error number, which strerror turns into
    // the message.
    if (const int error = WriteStandard(StandardStream::kOutput, text)) {
      throw OutputFailure(std::strerror(error));
    }
  };
  // A refused write to standard error leaves nowhere to say it.
  streams.err = [](std::string_view text) { WriteStandard(StandardStream::kError, text); };
  streams.progress = IsTerminal(StandardStream::kError);
  streams.sharedTerminal = streams.progress && IsTerminal(StandardStream::kOutput);
  return streams;
}

// Keeps a reference to `streams`, which must therefore outlive this object. Without
// streams.progress `line_` stays empty, and Update and Clear do nothing.
ProgressedStreams::ProgressedStreams(const BatchStreams& streams, std::size_t total,
                                     std::string unit)
    : streams_(streams) {
  if (streams.progress) line_.emplace(total, streams.err, SteadySeconds, std::move(unit));
}

void ProgressedStreams::Out(std::string_view text) {
  // When the rows go to a file or a pipe they cannot land on the progress line, so it is left
  // standing.
  if (line_ && streams_.sharedTerminal) line_->Clear();
  streams_.out(text);
}

void ProgressedStreams::Err(std::string_view text) {
  Clear();
  streams_.err(text);
}

void ProgressedStreams::Update(std::size_t done) {
  if (line_) line_->Update(done);
}

void ProgressedStreams::Clear() {
  if (line_) line_->Clear();
}

}  // namespace tfion
