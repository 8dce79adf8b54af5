// The command's whole run: nothing is printed before the ion is solved, so a
// refusal or a failure never leaves part of a report on standard output. A
// table or plot named "-" takes standard output in place of the report, so
// that it can be piped on; the options that only shape the report are then
// refused rather than ignored.
#include "command/solve_command.h"

#include <cstring>
#include <optional>

#include <tfion/classic.h>
#include <tfion/ion.h>

#include "batch/progress_line.h"
#include "command/batch_command.h"
#include "command/batch_options.h"
#include "command/command_line.h"
#include "command/ion_files.h"
#include "command/refusal_line.h"
#include "command/solve_arguments.h"
#include "files/host_file_system.h"
#include "files/standard_streams.h"
#include "platform/steady_seconds.h"
#include "writers/classic_report.h"
#include "writers/ion_report.h"

namespace tfion {
namespace {

// Why the report's own options cannot go with a file on standard output, or "".
std::string ReportOptionsRefusal(const BatchOptions& options, const SolveRequest& request) {
  const bool table = options.tablePath == kStandardOutputName;
  if (!table && options.plotPath != kStandardOutputName) return "";
  const char* option = request.digits > 0                      ? "--digits"
                       : request.format == ReportFormat::kJson ? "--format json"
                       : request.method == SolveMethod::kBoth  ? "--method both"
                       : request.corrections                   ? "--corrections"
                                                               : nullptr;
  if (option == nullptr) return "";
  return std::string(table ? "--table - writes the table" : "--plot - writes the plot") +
         " to standard output in place of the report; " + option + " is for the report";
}

// The report of a solved ion, as asked.
std::string Report(const SolveRequest& request, const IonResult& solution,
                   const ClassicSchemeResult& classic) {
  const bool json = request.format == ReportFormat::kJson;
  const int digits = request.digits > 0 ? request.digits : json ? 17 : 16;
  const EchoedIon& echo = request.echo;
  if (request.method == SolveMethod::kClassic) {
    return json ? ClassicReportJson(classic) : ClassicReportText(classic);
  }
  if (request.method == SolveMethod::kBoth) {
    return json ? BothReportJson(solution.quantities, echo, classic, digits)
                : BothReportText(solution.quantities, echo, classic, digits);
  }
  return json ? IonReportJson(solution.quantities, echo, digits)
              : IonReportText(solution.quantities, echo, digits);
}

}  // namespace

ExitStatus SolveCommand(const std::vector<std::string>& args, FileSystem& files,
                        const SolveStreams& streams) {
  // A refusal of the arguments points to the help; a failure of the work does not.
  auto refuse = [&](const std::string& reason, ExitStatus status) {
    streams.err(status == kExitBadInput ? RefusalLine("tfion solve", reason)
                                        : "tfion solve: " + reason + "\n");
    return status;
  };
  const SplitArguments split = SplitBatchOptions(args);
  if (!split.error.empty()) return refuse(split.error, kExitBadInput);
  if (split.options.batch) {
    BatchStreams batch;
    batch.out = [&](std::string_view text) { streams.out(text); };
    batch.err = streams.err;
    return BatchCommand(split.options, batch);
  }
  const ParsedSolveArguments parsed = ParseSolveArguments(split.rest);
  if (parsed.request.help || parsed.request.version) {
    const int error = streams.out(parsed.request.help ? SolveUsage() : VersionText());
    return error == 0 ? kExitOk
                      : refuse("cannot write the output: " + std::string(std::strerror(error)),
                               kExitFailed);
  }
  if (!parsed.error.empty()) return refuse(parsed.error, kExitBadInput);
  const SolveRequest& request = parsed.request;
  if (request.method == SolveMethod::kClassic &&
      (!split.options.tablePath.empty() || !split.options.plotPath.empty())) {
    return refuse(
        "--table and --plot show the precise solution; they cannot go with "
        "--method classic",
        kExitBadInput);
  }
  const std::string shaped = ReportOptionsRefusal(split.options, request);
  if (!shaped.empty()) return refuse(shaped, kExitBadInput);
  // A file that cannot be written is refused before the work, not after.
  const std::string unwritable = CheckIonFiles(files, split.options);
  if (!unwritable.empty()) return refuse(unwritable, kExitBadInput);
  SolverSettings solver;
  solver.corrections = request.corrections;
  const IonResult solution = Solve(request.ion, solver);
  // Refused before any work (bad input, or an ion outside the method's
  // range) is a usage fault, exit 2; every status without a solution, 1.
  if (solution.status == Status::kBadInput || solution.status == Status::kOutOfRange) {
    return refuse(solution.reason, kExitBadInput);
  }
  if (solution.status != Status::kOk) {
    return refuse("no solution: " + solution.reason, kExitFailed);
  }
  // The classic scheme starts from the precise radius.
  ClassicSchemeResult classic;
  if (request.method != SolveMethod::kPrecise) {
    ClassicSettings settings;
    settings.intervals = request.intervals;
    settings.start = solution.quantities.x0.value;
    classic = SolveClassicScheme(request.zText, request.nText, settings);
    if (classic.status != Status::kOk) return refuse(classic.reason, kExitFailed);
  }
  IonFileStreams fileStreams;
  fileStreams.out = streams.out;
  std::optional<ProgressLine> progress;
  if (streams.progress && !split.options.tablePath.empty()) {
    progress.emplace(split.options.points, streams.err, streams.now, "rows");
    fileStreams.rowsWritten = [&progress](std::size_t rows) { progress->Update(rows); };
  }
  std::string fileError;
  const ExitStatus fileStatus =
      WriteIonFiles(files, solution, split.options, fileStreams, fileError);
  if (progress) progress->Clear();
  if (fileStatus != kExitOk) return refuse(fileError, fileStatus);
  if (split.options.tablePath == kStandardOutputName ||
      split.options.plotPath == kStandardOutputName) {
    return kExitOk;
  }
  if (const int error = streams.out(Report(request, solution, classic))) {
    return refuse("cannot write the output: " + std::string(std::strerror(error)), kExitFailed);
  }
  return kExitOk;
}

ExitStatus RunSolveCommand(const std::vector<std::string>& args) {
  // A batch streams its rows as they are solved, instead of collecting them.
  const SplitArguments split = SplitBatchOptions(args);
  if (split.error.empty() && split.options.batch) return RunBatchCommand(split.options);
  HostFileSystem files;
  SolveStreams streams;
  streams.out = [](std::string_view text) { return WriteStandard(StandardStream::kOutput, text); };
  // A refused write to standard error leaves nowhere to say it.
  streams.err = [](std::string_view text) { WriteStandard(StandardStream::kError, text); };
  // A table going to the same terminal shows its own progress as it scrolls.
  streams.progress =
      IsTerminal(StandardStream::kError) &&
      !(split.options.tablePath == kStandardOutputName && IsTerminal(StandardStream::kOutput));
  streams.now = SteadySeconds;
  return SolveCommand(args, files, streams);
}

}  // namespace tfion
