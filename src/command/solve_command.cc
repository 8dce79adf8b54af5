// The command's whole run: nothing is printed before the ion is solved, so a
// refusal or a failure never leaves part of a report on standard output.
#include "command/solve_command.h"

#include <cstring>

#include <tfion/classic.h>
#include <tfion/ion.h>

#include "command/batch_command.h"
#include "command/batch_options.h"
#include "command/ion_files.h"
#include "command/solve_arguments.h"
#include "files/host_file_system.h"
#include "files/standard_streams.h"
#include "writers/classic_report.h"
#include "writers/ion_report.h"

namespace tfion {

ExitStatus SolveCommand(const std::vector<std::string>& args, FileSystem& files,
                        std::string* out, std::string* err) {
  const SplitArguments split = SplitBatchOptions(args);
  if (!split.error.empty()) {
    *err = "tfion solve: " + split.error + "\n";
    return kExitBadInput;
  }
  if (split.options.batch) {
    BatchStreams streams;
    streams.out = [&](std::string_view text) { out->append(text); };
    streams.err = [&](std::string_view text) { err->append(text); };
    return BatchCommand(split.options, streams);
  }
  const ParsedSolveArguments parsed = ParseSolveArguments(split.rest);
  if (parsed.request.help) {
    *out = SolveUsage();
    return kExitOk;
  }
  if (!parsed.error.empty()) {
    *err = "tfion solve: " + parsed.error + "\n";
    return kExitBadInput;
  }
  const SolveRequest& request = parsed.request;
  if (request.method == SolveMethod::kClassic &&
      (!split.options.tablePath.empty() || !split.options.plotPath.empty())) {
    *err = "tfion solve: --table and --plot show the precise solution; they cannot go with "
           "--method classic\n";
    return kExitBadInput;
  }
  // A file that cannot be written is refused before the work, not after.
  const std::string unwritable = CheckIonFiles(files, split.options);
  if (!unwritable.empty()) {
    *err = "tfion solve: " + unwritable + "\n";
    return kExitBadInput;
  }
  const IonResult solution = Solve(request.ion);
  if (solution.status == Status::kBadInput) {
    *err = "tfion solve: " + solution.reason + "\n";
    return kExitBadInput;
  }
  if (solution.status != Status::kOk) {
    *err = "tfion solve: no solution: " + solution.reason + "\n";
    return kExitFailed;
  }
  // The classic scheme starts from the precise radius.
  ClassicSchemeResult classic;
  if (request.method != SolveMethod::kPrecise) {
    ClassicSettings settings;
    settings.intervals = request.intervals;
    settings.start = solution.quantities.x0.value;
    classic = SolveClassicScheme(request.zText, request.nText, settings);
    if (classic.status != Status::kOk) {
      *err = "tfion solve: " + classic.reason + "\n";
      return kExitFailed;
    }
  }
  const bool json = request.format == ReportFormat::kJson;
  const int digits = request.digits > 0 ? request.digits : json ? 17 : 16;
  const EchoedIon& echo = request.echo;
  if (request.method == SolveMethod::kClassic) {
    *out = json ? ClassicReportJson(classic) : ClassicReportText(classic);
    return kExitOk;
  }
  std::string fileError;
  const ExitStatus fileStatus = WriteIonFiles(files, solution, split.options, fileError);
  if (fileStatus != kExitOk) {
    *err = "tfion solve: " + fileError + "\n";
    return fileStatus;
  }
  if (request.method == SolveMethod::kBoth) {
    *out = json ? BothReportJson(solution.quantities, echo, classic, digits)
                : BothReportText(solution.quantities, echo, classic, digits);
    return kExitOk;
  }
  *out = json ? IonReportJson(solution.quantities, echo, digits)
              : IonReportText(solution.quantities, echo, digits);
  return kExitOk;
}

ExitStatus RunSolveCommand(const std::vector<std::string>& args) {
  // A batch streams its rows as they are solved, instead of collecting them.
  const SplitArguments split = SplitBatchOptions(args);
  if (split.error.empty() && split.options.batch) return RunBatchCommand(split.options);
  HostFileSystem files;
  std::string out, err;
  ExitStatus status = SolveCommand(args, files, &out, &err);
  if (const int error = out.empty() ? 0 : WriteStandard(StandardStream::kOutput, out)) {
    err += "tfion solve: cannot write the output: " + std::string(std::strerror(error)) + "\n";
    status = kExitFailed;
  }
  if (!err.empty()) WriteStandard(StandardStream::kError, err);
  return status;
}

}  // namespace tfion
