// The --sesame mode of `tfion eos`: the tables of the lists' grid (the
// default grid without lists) solved on --jobs threads with the progress
// line, their text made, and the file written whole at the end or not at
// all. Input the library refuses is exit 2 with nothing written.
#include <optional>

#include <tfion/sesame.h>

#include "command/eos_modes.h"
#include "command/version.h"
#include "platform/ordered_run.h"
#include "platform/system_clock.h"
#include "writers/atomic_file.h"
#include "writers/sesame_text.h"

namespace tfion {

ExitStatus EosSesameMode(const EosArguments& request, FileSystem& files,
                         const BatchStreams& streams) {
  SesameRequest sesame;
  sesame.material = request.material;
  if (request.densityGiven)
    sesame.densities = CellValueList(request.density, request.linearDensity);
  if (request.temperatureGiven) {
    sesame.temperatures = CellValueList(request.temperature, request.linearTemperature);
  }
  sesame.threads = request.jobs > 0 ? request.jobs : DefaultJobCount();
  std::optional<ProgressedStreams> progressed;
  sesame.progress = [&](std::size_t done, std::size_t total) {
    if (!progressed) progressed.emplace(streams, total, "states");
    progressed->Update(done);
  };
  const SesameTables tables = BuildSesameTables(sesame, EosCommandNames());
  if (progressed) progressed->Clear();
  if (tables.status == Status::kBadInput || tables.status == Status::kOutOfRange) {
    return RefuseEos(streams, tables.reason);
  }
  if (tables.status != Status::kOk) {
    streams.err("tfion eos: no solution: " + tables.reason + "\n");
    return kExitFailed;
  }

  SesameLayout layout;
  layout.materialId = request.materialId ? *request.materialId : DefaultSesameMaterialId(tables);
  SystemClock clock;
  layout.date = SesameDate(clock.Now());
  layout.libraryVersion = std::string(kProgramVersion);
  const SesameText text = FormatSesame(tables, layout);
  if (!text.error.empty()) {
    streams.err("tfion eos: " + text.error + "\n");
    return kExitFailed;
  }
  const AtomicWriteResult written =
      WriteFileAtomically(files, request.sesamePath, text.text, request.force);
  if (written.status == AtomicWriteResult::Status::kWritten) return kExitOk;
  if (written.status != AtomicWriteResult::Status::kFailed) {
    return RefuseEos(streams, written.message);
  }
  streams.err("tfion eos: " + written.message + "\n");
  return kExitFailed;
}

}  // namespace tfion
