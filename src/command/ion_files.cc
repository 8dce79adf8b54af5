// Writing an ion's files. The table's rows are made as they are written; the
// plot is drawn from the same rows (made again, the same way), so its curve
// holds exactly the table's values. Standard output needs no temporary: its
// bytes go out as they are made, and a failed write stops the rest.
#include "command/ion_files.h"

#include <cstring>

#include "writers/atomic_file.h"
#include "writers/ion_plot.h"
#include "writers/radial_table.h"
#include "writers/radial_table_build.h"

namespace tfion {
namespace {

using WriteStatus = AtomicWriteResult::Status;

ExitStatus StatusOf(const AtomicWriteResult& result) {
  switch (result.status) {
    case WriteStatus::kWritten:
      return kExitOk;
    case WriteStatus::kExists:
    case WriteStatus::kUnavailable:
      return kExitBadInput;
    case WriteStatus::kFailed:
      return kExitFailed;
  }
  return kExitFailed;
}

// One file's bytes on their way: to an atomic file, or to standard output.
class FileBytes {
 public:
  FileBytes(FileSystem& files, const IonFileStreams& streams, const std::string& path)
      : file_(files), streams_(streams), toOutput_(path == kStandardOutputName), path_(path) {}

  AtomicWriteResult Open(bool force) {
    return toOutput_ ? AtomicWriteResult{} : file_.Open(path_, force);
  }
  void Write(std::string_view bytes) {
    if (!toOutput_) {
      file_.Write(bytes);
    } else if (outputError_ == 0 && !bytes.empty()) {
      outputError_ = streams_.out(bytes);
    }
  }
  bool WriteFailed() const { return toOutput_ ? outputError_ != 0 : file_.WriteFailed(); }
  AtomicWriteResult Commit() {
    if (!toOutput_) return file_.Commit();
    if (outputError_ == 0) return AtomicWriteResult{};
    return {WriteStatus::kFailed,
            std::string("cannot write the output: ") + std::strerror(outputError_)};
  }

 private:
  AtomicFile file_;
  const IonFileStreams& streams_;
  bool toOutput_;
  std::string path_;
  int outputError_ = 0;
};

// The table, written in pieces of about 64 KiB, each piece told to
// `rowsWritten`; the rows stop at the first failed write.
AtomicWriteResult WriteTable(FileBytes& file, const IonResult& ion, std::size_t points,
                             const IonFileStreams& streams) {
  std::string text(RadialTableHeader());
  for (std::size_t k = 0; k < points; ++k) {
    text += RadialRowCsv(RadialRowAt(ion, k, points));
    if (text.size() >= 65536) {
      file.Write(text);
      text.clear();
      if (file.WriteFailed()) return file.Commit();
      if (streams.rowsWritten) streams.rowsWritten(k + 1);
    }
  }
  file.Write(text);
  if (streams.rowsWritten) streams.rowsWritten(points);
  return file.Commit();
}

}  // namespace

std::string CheckIonFiles(FileSystem& files, const BatchOptions& options) {
  for (const std::string* path : {&options.tablePath, &options.plotPath}) {
    if (path->empty() || *path == kStandardOutputName) continue;
    const AtomicWriteResult check = CheckWritable(files, *path, options.force);
    if (check.status != WriteStatus::kWritten) return check.message;
  }
  return "";
}

ExitStatus WriteIonFiles(FileSystem& files, const IonResult& ion, const BatchOptions& options,
                         const IonFileStreams& streams, std::string& error) {
  if (!options.tablePath.empty()) {
    FileBytes file(files, streams, options.tablePath);
    AtomicWriteResult result = file.Open(options.force);
    if (result.status == WriteStatus::kWritten) {
      result = WriteTable(file, ion, options.points, streams);
    }
    if (result.status != WriteStatus::kWritten) {
      error = result.message;
      return StatusOf(result);
    }
  }
  if (!options.plotPath.empty()) {
    const std::string svg = IonPlotSvg(BuildRadialTable(
        ion, options.points <= kMaxPlotPoints ? options.points : kDefaultTablePoints));
    FileBytes file(files, streams, options.plotPath);
    AtomicWriteResult result = file.Open(options.force);
    if (result.status == WriteStatus::kWritten) {
      file.Write(svg);
      result = file.Commit();
    }
    if (result.status != WriteStatus::kWritten) {
      error = result.message;
      return StatusOf(result);
    }
  }
  return kExitOk;
}

}  // namespace tfion
