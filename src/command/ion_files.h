// The files of one solved ion: the radial table (--table) and the plot
// (--plot), each written whole or not at all, an existing file replaced
// only with --force.
#pragma once

#include <string>

#include <tfion/ion.h>

#include "command/batch_options.h"
#include "core/exit_status.h"
#include "files/file_system.h"

namespace tfion {

// The plot draws the table's own points up to this many, else its own
// 1000 points (a browser gains nothing from millions).
inline constexpr std::size_t kMaxPlotPoints = 5000;

// Why the asked files cannot be written (checked before solving, exit
// status kExitBadInput), or "".
std::string CheckIonFiles(FileSystem& files, const BatchOptions& options);

// Writes the asked files. Returns kExitOk, or the exit status with the
// reason in `error`: kExitBadInput when a file appeared meanwhile and
// --force was not given, kExitFailed when writing failed.
ExitStatus WriteIonFiles(FileSystem& files, const IonResult& ion,
                         const BatchOptions& options, std::string& error);

}  // namespace tfion
