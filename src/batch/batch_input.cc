// Reading a batch: the input's pieces fed to the splitter as they come, so
// that a pipe, a terminal or a file all read the same way.
#include "batch/batch_input.h"

#include <cstring>

#include "core/echoed_input.h"
#include "files/input_file.h"

namespace tfion {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string_view BatchSplitter::SkipByteOrderMark(std::string_view bytes) {
  while (!startDecided_ && !bytes.empty()) {
    if (bytes.front() != kByteOrderMark[markBytes_]) {
      // Not the mark after all: the bytes matched so far are the line's.
      startDecided_ = true;
      current_.append(kByteOrderMark.substr(0, markBytes_));
      break;
    }
    bytes.remove_prefix(1);
    startDecided_ = ++markBytes_ == kByteOrderMark.size();
  }
  return bytes;
}

void BatchSplitter::Feed(std::string_view bytes) {
  bytes = SkipByteOrderMark(bytes);
  while (!bytes.empty()) {
    const std::size_t feed = bytes.find('\n');
    const std::string_view piece = bytes.substr(0, feed);
    if (!tooLong_) {
      if (current_.size() + piece.size() > kMaxBatchLineLength) {
        tooLong_ = true;
        current_.clear();
      } else {
        current_.append(piece);
      }
    }
    if (feed == std::string_view::npos) return;
    EndLine();
    bytes.remove_prefix(feed + 1);
  }
}

void BatchSplitter::Finish() {
  if (!startDecided_) {  // the input ended inside what began like the mark
    startDecided_ = true;
    current_.append(kByteOrderMark.substr(0, markBytes_));
  }
  if (tooLong_ || !current_.empty()) EndLine();
}

void BatchSplitter::EndLine() {
  ++lineNumber_;
  const std::string refusal =
      tooLong_ ? "the line is longer than " + std::to_string(kMaxBatchLineLength) + " bytes" : "";
  if (take_) {
    take_(lineNumber_, current_, refusal);
  } else {
    BatchEntry entry{lineNumber_, {}};
    if (tooLong_) {
      entry.line.kind = BatchLine::Kind::kBad;
      entry.line.reason = refusal;
    } else {
      entry.line = ParseBatchLine(current_);
    }
    if (entry.line.kind != BatchLine::Kind::kEmpty) entries_.push_back(std::move(entry));
  }
  current_.clear();
  tooLong_ = false;
}

std::string BatchSourceName(const std::string& path) {
  return path == "-" ? "standard input" : EchoedInput(path);
}

std::string ReadBatchInto(const std::string& path, BatchSplitter& splitter) {
  const ReadOutcome outcome = ReadInPieces(
      path, path == "-", [&splitter](std::string_view bytes) { splitter.Feed(bytes); });
  const char* reason = std::strerror(outcome.error);
  if (!outcome.opened) return "cannot open " + EchoedInput(path) + ": " + reason;
  if (outcome.error != 0) return "cannot read " + BatchSourceName(path) + ": " + reason;
  splitter.Finish();
  return "";
}

std::string ReadBatch(const std::string& path, std::vector<BatchEntry>& entries) {
  BatchSplitter splitter;
  const std::string failure = ReadBatchInto(path, splitter);
  if (failure.empty()) entries = splitter.TakeEntries();
  return failure;
}

}  // namespace tfion
