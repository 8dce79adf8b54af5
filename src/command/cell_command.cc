// The cell command's whole run. One state is printed only once solved, so a
// refusal never leaves part of a report on standard output. A table streams
// its rows as they are solved; its plot, drawn from the same states, is
// written whole at the end or not at all.
#include "command/cell_command.h"

#include <stdexcept>

#include <tfion/cell.h>

#include "batch/batch_input.h"
#include "batch/cell_batch_line.h"
#include "batch/cell_table.h"
#include "command/cell_arguments.h"
#include "command/command_line.h"
#include "command/refusal_line.h"
#include "files/host_file_system.h"
#include "platform/ordered_run.h"
#include "writers/atomic_file.h"
#include "writers/cell_plot.h"
#include "writers/cell_report.h"

namespace tfion {
namespace {

constexpr const char* kName = "tfion cell: ";

// A refusal of the arguments, pointing to the help.
ExitStatus Refuse(const BatchStreams& streams, const std::string& reason) {
  streams.err(RefusalLine("tfion cell", reason));
  return kExitBadInput;
}

ExitStatus OneState(const CellArguments& request, const BatchStreams& streams) {
  const CellState state = SolveCell(request.state, CellCommandNames());
  // Refused before any work (bad input, or a state outside the method's
  // range) is a usage fault, exit 2; every status without a solution, 1.
  if (state.status == Status::kBadInput || state.status == Status::kOutOfRange) {
    return Refuse(streams, state.reason);
  }
  if (state.status != Status::kOk) {
    streams.err(kName + std::string("no solution: ") + state.reason + "\n");
    return kExitFailed;
  }
  const bool json = request.format == CellFormat::kJson;
  const int digits = request.digits > 0 ? request.digits : json ? 17 : 16;
  streams.out(json ? CellReportJson(state, digits) : CellReportText(state, digits));
  if (!state.warning.empty()) streams.err(kName + std::string("warning: ") + state.warning + "\n");
  return kExitOk;
}

// The states of the ranges, density outer and temperature inner.
std::vector<CellTableEntry> RangeEntries(const CellArguments& request) {
  std::vector<CellTableEntry> entries;
  const std::vector<long double> densities = CellValueList(request.density, request.linearDensity);
  const std::vector<long double> temperatures =
      CellValueList(request.temperature, request.linearTemperature);
  entries.reserve(densities.size() * temperatures.size());
  for (const long double density : densities) {
    for (const long double temperature : temperatures) {
      CellTableEntry entry;
      entry.input = request.state;
      if (entry.input.density) entry.input.density = density;
      entry.input.temperature = temperature;
      entries.push_back(entry);
    }
  }
  return entries;
}

// The states of a batch's lines, or why the batch cannot be read.
std::string BatchEntries(const std::string& path, bool corrections,
                         std::vector<CellTableEntry>& entries) {
  BatchSplitter splitter(
      [&](std::size_t number, std::string_view text, const std::string& refusal) {
        CellTableEntry entry;
        entry.lineNumber = number;
        entry.refusal = refusal;
        if (refusal.empty()) {
          const CellBatchLine line = ParseCellBatchLine(text);
          if (line.kind == CellBatchLine::Kind::kEmpty) return;
          entry.input = line.input;
          entry.input.corrections = corrections;
          entry.refusal = line.reason;
        }
        entries.push_back(std::move(entry));
      });
  return ReadBatchInto(path, splitter);
}

ExitStatus Table(const CellArguments& request, FileSystem& files, const BatchStreams& streams) {
  std::vector<CellTableEntry> entries;
  const bool batch = !request.batchPath.empty();
  if (batch) {
    const std::string failure = BatchEntries(request.batchPath, request.corrections, entries);
    if (!failure.empty()) {
      return Refuse(streams, failure);
    }
  } else {
    entries = RangeEntries(request);
  }
  ProgressedStreams progressed(streams, entries.size(), "states");

  CellTableSettings settings;
  if (batch) settings.sourceName = BatchSourceName(request.batchPath);
  settings.jobs = request.jobs > 0 ? request.jobs : DefaultJobCount();
  settings.digits = request.digits > 0 ? request.digits : 17;
  settings.jsonLines = request.format == CellFormat::kJson;
  settings.corrections = request.corrections;
  settings.out = [&](std::string_view text) { progressed.Out(text); };
  settings.err = [&](std::string_view text) { progressed.Err(text); };
  settings.progress = [&](std::size_t done, std::size_t) { progressed.Update(done); };
  // The plot's curves: one per density, its states in the order of T.
  std::vector<CellCurve> curves;
  if (!request.plotPath.empty()) {
    curves.resize(request.density.count);
    settings.solved = [&](std::size_t index, const CellState& state) {
      curves[index / request.temperature.count].push_back(state);
    };
  }
  CellTableSummary summary;
  try {
    summary = RunCellTable(entries, settings);
    progressed.Clear();
  } catch (const std::runtime_error& output) {
    progressed.Err(kName + std::string("cannot write the output: ") + output.what() + "\n");
    return kExitFailed;
  }
  if (!request.plotPath.empty()) {
    const AtomicWriteResult written =
        WriteFileAtomically(files, request.plotPath, CellPlotSvg(curves), request.force);
    if (written.status != AtomicWriteResult::Status::kWritten) {
      // A file that appeared meanwhile is refused as it would have been before.
      if (written.status != AtomicWriteResult::Status::kFailed) {
        return Refuse(streams, written.message);
      }
      streams.err(kName + written.message + "\n");
      return kExitFailed;
    }
  }
  return summary.ExitStatus();
}

}  // namespace

ExitStatus CellCommand(const std::vector<std::string>& args, FileSystem& files,
                       const BatchStreams& streams) {
  const ParsedCellArguments parsed = ParseCellArguments(args);
  const CellArguments& request = parsed.request;
  try {
    if (request.help || request.version) {
      streams.out(request.help ? CellUsage() : VersionText());
      return kExitOk;
    }
    if (!parsed.error.empty()) return Refuse(streams, parsed.error);
    // A plot file that cannot be written is refused before the work.
    if (!request.plotPath.empty()) {
      const AtomicWriteResult check = CheckWritable(files, request.plotPath, request.force);
      if (check.status != AtomicWriteResult::Status::kWritten) {
        return Refuse(streams, check.message);
      }
    }
    return request.Table() ? Table(request, files, streams) : OneState(request, streams);
  } catch (const std::runtime_error& output) {
    streams.err(kName + std::string("cannot write the output: ") + output.what() + "\n");
    return kExitFailed;
  }
}

ExitStatus RunCellCommand(const std::vector<std::string>& args) {
  HostFileSystem files;
  return CellCommand(args, files, StandardBatchStreams());
}

}  // namespace tfion
