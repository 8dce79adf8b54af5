// The solve command's options for many ions and for the files of one ion:
// --batch FILE|-, --jobs N, --table FILE, --plot FILE.svg, --points K and
// --force. The option reader takes them out of the argument list first;
// what is left (Z, N and the options of the printed answer) is read by the
// one-ion parser, or must be empty with --batch, which takes only
// --format csv|json and --corrections of them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tfion {

inline constexpr unsigned kMaxJobs = 1024;
inline constexpr std::size_t kDefaultTablePoints = 1000;
inline constexpr std::size_t kMaxTablePoints = 10000000;

struct BatchOptions {
  bool batch = false;
  std::string batchPath;  // "-" for standard input
  unsigned jobs = 0;      // 0: the machine's cores
  std::string tablePath;  // "" when no table is asked for, "-" for standard output
  std::string plotPath;   // "" when no plot is asked for, "-" for standard output
  std::size_t points = kDefaultTablePoints;
  bool force = false;        // replace existing files
  bool jsonLines = false;    // --format json with --batch: JSON Lines instead of CSV
  bool corrections = false;  // --corrections with --batch: the energy corrections' columns too
};

struct SplitArguments {
  BatchOptions options;
  std::vector<std::string> rest;  // the arguments left, in order
  std::string error;              // why the arguments are refused ("" when not)
};

// Takes the options above out of `arguments` (those after "solve"), each
// refusal one line. "--" ends the options: it and everything after it are
// left as they are.
SplitArguments SplitBatchOptions(const std::vector<std::string>& arguments);

}  // namespace tfion
