// Writing an ion's files. The table's rows are made as they are written; the
// plot is drawn from the same rows (made again, the same way), so its curve
// holds exactly the table's values.
#include "command/ion_files.h"

#include "writers/atomic_file.h"
#include "writers/ion_plot.h"
#include "writers/radial_table.h"
#include "writers/radial_table_build.h"

namespace tfion {
namespace {

ExitStatus StatusOf(const AtomicWriteResult& result) {
  switch (result.status) {
    case AtomicWriteResult::Status::kWritten: return kExitOk;
    case AtomicWriteResult::Status::kExists:
    case AtomicWriteResult::Status::kUnavailable: return kExitBadInput;
    case AtomicWriteResult::Status::kFailed: return kExitFailed;
  }
  return kExitFailed;
}

}  // namespace

std::string CheckIonFiles(FileSystem& files, const BatchOptions& options) {
  for (const std::string* path : {&options.tablePath, &options.plotPath}) {
    if (path->empty()) continue;
    const AtomicWriteResult check = CheckWritable(files, *path, options.force);
    if (check.status != AtomicWriteResult::Status::kWritten) return check.message;
  }
  return "";
}

ExitStatus WriteIonFiles(FileSystem& files, const IonResult& ion,
                         const BatchOptions& options, std::string& error) {
  if (options.tablePath.empty() && options.plotPath.empty()) return kExitOk;
  if (!options.tablePath.empty()) {
    AtomicFile file(files);
    AtomicWriteResult result = file.Open(options.tablePath, options.force);
    if (result.status == AtomicWriteResult::Status::kWritten) {
      std::string text(RadialTableHeader());
      for (std::size_t k = 0; k < options.points; ++k) {
        text += RadialRowCsv(RadialRowAt(ion, k, options.points));
        if (text.size() >= 65536) {
          file.Write(text);
          text.clear();
        }
      }
      file.Write(text);
      result = file.Commit();
    }
    if (result.status != AtomicWriteResult::Status::kWritten) {
      error = result.message;
      return StatusOf(result);
    }
  }
  if (!options.plotPath.empty()) {
    const std::string svg = IonPlotSvg(BuildRadialTable(
        ion, options.points <= kMaxPlotPoints ? options.points : kDefaultTablePoints));
    const AtomicWriteResult result =
        WriteFileAtomically(files, options.plotPath, svg, options.force);
    if (result.status != AtomicWriteResult::Status::kWritten) {
      error = result.message;
      return StatusOf(result);
    }
  }
  return kExitOk;
}

}  // namespace tfion
