// The files of one solved ion: the radial table (--table) and the plot
// (--plot), each written whole or not at all, an existing file replaced
// only with --force.
#pragma once

#include <string>

#include "command/batch_options.h"
#include "files/file_system.h"
#include "precise/solve_ion.h"

namespace tfion {

// The plot draws the table's own points up to this many, else its own
// 1000 points (a browser gains nothing from millions).
inline constexpr std::size_t kMaxPlotPoints = 5000;

// Why the asked files cannot be written (checked before solving, exit
// status 2), or "".
std::string CheckIonFiles(FileSystem& files, const BatchOptions& options);

// Writes the asked files. Returns 0, or the exit status with the reason in
// `error`: 2 when a file appeared meanwhile and --force was not given, 1
// when writing failed.
int WriteIonFiles(FileSystem& files, const IonSolution& solution, const BatchOptions& options,
                  std::string& error);

}  // namespace tfion
