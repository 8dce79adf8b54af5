// Reading a file, or standard input, to its end in pieces, so that a pipe,
// a terminal and a file all read the same way and a long input costs no
// more memory than one piece.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tfion {

// Where a read stopped: error 0 at the end of the input, else the errno,
// with `opened` false when the file could not be opened at all.
struct ReadOutcome {
  int error = 0;
  bool opened = true;
};

// Reads the file at `path` (standard input when `standardInput`) and hands
// its bytes to `piece`, at most 64 KiB at a time. Interrupted reads are
// repeated; a directory is refused with EISDIR.
ReadOutcome ReadInPieces(const std::string& path, bool standardInput,
                         const std::function<void(std::string_view)>& piece);

}  // namespace tfion
