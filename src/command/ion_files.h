// The files of one solved ion: the radial table (--table) and the plot
// (--plot), each written whole or not at all, an existing file replaced
// only with --force; a file named "-" goes to standard output instead.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <tfion/ion.h>

#include "command/batch_options.h"
#include "core/exit_status.h"
#include "files/file_system.h"

namespace tfion {

// The plot draws the table's own points up to this many, else its own
// 1000 points (a browser gains nothing from millions).
inline constexpr std::size_t kMaxPlotPoints = 5000;

// The name of --table and --plot for standard output.
inline constexpr std::string_view kStandardOutputName = "-";

// What the files need besides the file system.
struct IonFileStreams {
  // Standard output, for a file named "-": returns 0 or the errno of the
  // write that failed.
  std::function<int(std::string_view)> out;
  // Told the rows of the table written so far, as they go; may be empty.
  std::function<void(std::size_t)> rowsWritten;
};

// Why the asked files cannot be written (checked before solving, exit
// status kExitBadInput), or "". Standard output is not checked.
std::string CheckIonFiles(FileSystem& files, const BatchOptions& options);

// Writes the asked files. Returns kExitOk, or the exit status with the
// reason in `error`: kExitBadInput when a file appeared meanwhile and
// --force was not given, kExitFailed when writing failed.
ExitStatus WriteIonFiles(FileSystem& files, const IonResult& ion, const BatchOptions& options,
                         const IonFileStreams& streams, std::string& error);

}  // namespace tfion
