// The input of a batch: a file or standard input cut into numbered lines,
// each parsed as one ion. Lines are read whole up to a length limit, so a
// file with no line feeds (or a binary file given by mistake) costs no more
// memory than the limit and gets one clear refusal per over-long line.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "batch/batch_line.h"

namespace tfion {

inline constexpr std::size_t kMaxBatchLineLength = 1024;

struct BatchEntry {
  std::size_t lineNumber = 0;  // 1 for the first line
  BatchLine line;              // an ion or a bad line, never an empty one
};

// Cuts bytes into lines at LF and parses each; empty and comment lines are
// dropped. A UTF-8 byte-order mark (EF BB BF) at the very start, as some
// editors write it, is skipped. Feed the input in pieces of any size, then
// call Finish once.
class BatchSplitter {
 public:
  // A line's number, its text without the LF, and why it is refused before
  // any parsing ("" or the reason for a line over the length limit).
  using TakeLine =
      std::function<void(std::size_t number, std::string_view text, const std::string& refusal)>;
  BatchSplitter() = default;
  // Lines go to `take` instead of being parsed as ions (Entries stay empty):
  // the cutting of another kind of batch.
  explicit BatchSplitter(TakeLine take) : take_(std::move(take)) {}
  BatchSplitter(const BatchSplitter&) = delete;
  BatchSplitter& operator=(const BatchSplitter&) = delete;

  void Feed(std::string_view bytes);
  void Finish();
  const std::vector<BatchEntry>& Entries() const { return entries_; }
  std::vector<BatchEntry> TakeEntries() { return std::move(entries_); }

 private:
  void EndLine();
  std::string_view SkipByteOrderMark(std::string_view bytes);
  std::size_t markBytes_ = 0;  // bytes of the mark matched so far at the start
  bool startDecided_ = false;  // the start has been seen to hold the mark or not
  std::string current_;
  bool tooLong_ = false;
  std::size_t lineNumber_ = 0;
  std::vector<BatchEntry> entries_;
  TakeLine take_;
};

// Reads the batch from `path` ("-" is standard input). Returns "" on success
// or the reason it could not be read, naming the file.
std::string ReadBatch(const std::string& path, std::vector<BatchEntry>& entries);

// Reads `path` ("-" is standard input) through `splitter`, Finish included:
// "" or the reason, as ReadBatch gives it.
std::string ReadBatchInto(const std::string& path, BatchSplitter& splitter);

// How a batch's source is named in messages: the path (clipped as echoed
// input is), or "standard input".
std::string BatchSourceName(const std::string& path);

}  // namespace tfion
