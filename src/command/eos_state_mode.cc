// The states of `tfion eos`: one state, printed only once solved, so that a
// refusal never leaves part of a report on standard output; or a table of
// the lists' states, streamed as they are solved to standard output, or to
// --output FILE, which is written whole at the end (or not at all).
#include <stdexcept>

#include "batch/eos_table.h"
#include "command/eos_modes.h"
#include "platform/ordered_run.h"
#include "writers/atomic_file.h"
#include "writers/eos_report.h"

namespace tfion {
namespace {

constexpr int kDefaultDigits = 17;

// The states of the lists, density outer and temperature inner.
std::vector<EosRequest> TableStates(const EosArguments& request) {
  const std::vector<long double> densities = CellValueList(request.density, request.linearDensity);
  const std::vector<long double> temperatures =
      CellValueList(request.temperature, request.linearTemperature);
  std::vector<EosRequest> states;
  states.reserve(densities.size() * temperatures.size());
  for (const long double density : densities) {
    for (const long double temperature : temperatures) {
      states.push_back(request.StateAt(density, temperature));
    }
  }
  return states;
}

// A failed write of a file: the message, exit status 1; a file that
// appeared meanwhile is refused as it would have been before.
ExitStatus FileFailure(const AtomicWriteResult& written, const BatchStreams& streams) {
  if (written.status != AtomicWriteResult::Status::kFailed) {
    return RefuseEos(streams, written.message);
  }
  streams.err("tfion eos: " + written.message + "\n");
  return kExitFailed;
}

}  // namespace

ExitStatus EosStateMode(const EosArguments& request, const BatchStreams& streams) {
  const EosState state =
      SolveEos(request.StateAt(request.density.from, request.temperature.from), EosCommandNames());
  // Refused before any work (bad input, or a state outside the method's
  // range) is a usage fault, exit 2; every status without a solution, 1.
  if (state.status == Status::kBadInput || state.status == Status::kOutOfRange) {
    return RefuseEos(streams, state.reason);
  }
  if (state.status != Status::kOk) {
    streams.err("tfion eos: no solution: " + state.reason + "\n");
    return kExitFailed;
  }
  const int digits = request.digits > 0 ? request.digits : kDefaultDigits;
  streams.out(request.format == EosFormat::kJson ? EosReportJson(state, digits)
                                                 : EosReportText(state, digits));
  return kExitOk;
}

ExitStatus EosTableMode(const EosArguments& request, FileSystem& files,
                        const BatchStreams& streams) {
  const std::vector<EosRequest> states = TableStates(request);
  ProgressedStreams progressed(streams, states.size(), "states");
  AtomicFile output(files);
  const bool toFile = !request.outputPath.empty();
  if (toFile) {
    const AtomicWriteResult opened = output.Open(request.outputPath, request.force);
    if (opened.status != AtomicWriteResult::Status::kWritten) return FileFailure(opened, streams);
  }

  EosTableSettings settings;
  settings.jobs = request.jobs > 0 ? request.jobs : DefaultJobCount();
  settings.digits = request.digits > 0 ? request.digits : kDefaultDigits;
  settings.jsonLines = request.format == EosFormat::kJson;
  settings.names = EosCommandNames();
  settings.out = [&](std::string_view text) {
    if (toFile) {
      output.Write(text);
    } else {
      progressed.Out(text);
    }
  };
  settings.err = [&](std::string_view text) { progressed.Err(text); };
  settings.progress = [&](std::size_t done, std::size_t) { progressed.Update(done); };
  std::vector<EosState> solved;
  if (!request.plotPath.empty()) {
    solved.resize(states.size());
    settings.solved = [&](std::size_t index, const EosState& state) { solved[index] = state; };
  }
  EosTableSummary summary;
  try {
    summary = RunEosTable(states, settings);
    progressed.Clear();
  } catch (const std::runtime_error& failure) {
    progressed.Err("tfion eos: cannot write the output: " + std::string(failure.what()) + "\n");
    return kExitFailed;
  }
  if (toFile) {
    const AtomicWriteResult written = output.Commit();
    if (written.status != AtomicWriteResult::Status::kWritten) return FileFailure(written, streams);
  }
  if (!request.plotPath.empty()) {
    const std::string failure = WriteEosTablePlot(request, solved, files);
    if (!failure.empty()) {
      streams.err("tfion eos: " + failure + "\n");
      return kExitFailed;
    }
  }
  return summary.ExitStatus();
}

}  // namespace tfion
