// The --hugoniot mode of `tfion eos`: the library's Hugoniot from the
// initial state the options give, printed only once it is solved (so that a
// pressure it cannot reach leaves nothing on standard output): CSV rows
// under their header, or JSON Lines; to --output FILE, written whole, and
// its --plot, P against the compression.
#include <tfion/hugoniot.h>

#include "command/eos_modes.h"
#include "writers/atomic_file.h"
#include "writers/eos_plot.h"
#include "writers/hugoniot_report.h"

namespace tfion {

const HugoniotNames& HugoniotCommandNames() {
  static const HugoniotNames names = [] {
    HugoniotNames own;
    own.eos = EosCommandNames();
    own.initialDensity = "--initial-density";
    own.initialTemperature = "--initial-temperature";
    own.pressureMax = "--pressure-max";
    return own;
  }();
  return names;
}

HugoniotRequest HugoniotRequestOf(const EosArguments& request) {
  HugoniotRequest hugoniot;
  hugoniot.material = request.material;
  hugoniot.initialDensity = request.initialDensity;
  hugoniot.initialTemperature = request.initialTemperature;
  hugoniot.pressureMax = request.pressureMax;
  return hugoniot;
}

ExitStatus EosHugoniotMode(const EosArguments& request, FileSystem& files,
                           const BatchStreams& streams) {
  const Hugoniot hugoniot = SolveHugoniot(HugoniotRequestOf(request), HugoniotCommandNames());
  if (hugoniot.status == Status::kBadInput || hugoniot.status == Status::kOutOfRange) {
    return RefuseEos(streams, hugoniot.reason);
  }
  if (hugoniot.status != Status::kOk) {
    streams.err("tfion eos: no solution: " + hugoniot.reason + "\n");
    return kExitFailed;
  }
  const int digits = request.digits > 0 ? request.digits : 17;
  const bool json = request.format == EosFormat::kJson;
  std::string rows = json ? "" : HugoniotCsvHeader();
  for (const HugoniotState& point : hugoniot.points) {
    rows += json ? HugoniotJsonLine(point, digits) : HugoniotCsvRow(point, digits);
  }
  // The rows' file, then the plot's, each written whole or not at all.
  for (const bool plot : {false, true}) {
    const std::string& path = plot ? request.plotPath : request.outputPath;
    if (path.empty()) continue;
    const AtomicWriteResult written =
        WriteFileAtomically(files, path, plot ? HugoniotPlotSvg(hugoniot) : rows, request.force);
    if (written.status == AtomicWriteResult::Status::kExists) {
      return RefuseEos(streams, written.message);
    }
    if (written.status != AtomicWriteResult::Status::kWritten) {
      streams.err("tfion eos: " + written.message + "\n");
      return kExitFailed;
    }
  }
  if (request.outputPath.empty()) streams.out(rows);
  return kExitOk;
}

}  // namespace tfion
