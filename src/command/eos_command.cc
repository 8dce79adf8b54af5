// The equation of state command's whole run: the arguments read and
// checked (by the library's rules), the files checked before the work, and
// the mode's own function called. Every way the output can fail ends here.
#include "command/eos_command.h"

#include <stdexcept>

#include "command/command_line.h"
#include "command/eos_arguments.h"
#include "command/eos_modes.h"
#include "command/eos_state_checks.h"
#include "command/refusal_line.h"
#include "files/host_file_system.h"
#include "writers/atomic_file.h"

namespace tfion {
namespace {

// The files the mode will write, each refused at once when it cannot be.
std::string CheckFiles(const EosArguments& request, FileSystem& files) {
  for (const std::string* path : {&request.outputPath, &request.plotPath, &request.sesamePath}) {
    if (path->empty()) continue;
    const AtomicWriteResult check = CheckWritable(files, *path, request.force);
    if (check.status != AtomicWriteResult::Status::kWritten) return check.message;
  }
  return "";
}

ExitStatus Dispatch(const EosArguments& request, FileSystem& files, const BatchStreams& streams) {
  switch (request.mode) {
    case EosMode::kReference:
      return EosReferenceMode(request, streams);
    case EosMode::kCriticalPoint:
      return EosCriticalPointMode(request, streams);
    case EosMode::kHugoniot:
      return EosHugoniotMode(request, files, streams);
    case EosMode::kSesame:
      return EosSesameMode(request, files, streams);
    case EosMode::kStates:
      break;
  }
  return request.Table() ? EosTableMode(request, files, streams) : EosStateMode(request, streams);
}

}  // namespace

ExitStatus RefuseEos(const BatchStreams& streams, std::string_view reason) {
  streams.err(RefusalLine("tfion eos", reason));
  return kExitBadInput;
}

ExitStatus EosCommand(const std::vector<std::string>& args, FileSystem& files,
                      const BatchStreams& streams) {
  const ParsedEosArguments parsed = ParseEosArguments(args);
  const EosArguments& request = parsed.request;
  try {
    if (request.help || request.version) {
      streams.out(request.help ? EosUsage() : VersionText());
      return kExitOk;
    }
    std::string refusal = parsed.error;
    if (refusal.empty()) refusal = CheckEosStates(request);
    if (refusal.empty() && request.Table() && !request.plotPath.empty()) {
      refusal = CheckEosTablePlot(request);
    }
    if (refusal.empty()) refusal = CheckFiles(request, files);
    if (!refusal.empty()) return RefuseEos(streams, refusal);
    return Dispatch(request, files, streams);
  } catch (const std::runtime_error& output) {
    streams.err("tfion eos: cannot write the output: " + std::string(output.what()) + "\n");
    return kExitFailed;
  }
}

ExitStatus RunEosCommand(const std::vector<std::string>& args) {
  HostFileSystem files;
  return EosCommand(args, files, StandardBatchStreams());
}

}  // namespace tfion
