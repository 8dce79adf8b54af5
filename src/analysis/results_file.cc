// The results file's lines: the time-stamped title, the constants, an empty
// line, the header and the table rows, all on channel 1.
#include "analysis/results_file.h"

#include <array>

#include "analysis/results_channel.h"
#include "analysis/row_writer.h"
#include "console/ask_input.h"
#include "console/questions.h"
#include "core/number_model.h"
#include "state/line_labels.h"
#include "state/step.h"
#include "textout/formatted_field.h"
#include "textout/print_line.h"

namespace tfion {
namespace {

// Runs the file dialogue and writes the table to channel 1. WriteResultsFile asks, opens the
// channel and only then calls WriteHeading and WriteRows, which is why both dereference
// session.results without a test. The rows are worked out here from the run's k, h, Ef, FI and x;
// Ef comes from PrintResultsSummary, so the summary has to run first. The channel stays open
// afterwards, and its gathered bytes go out at the latest in CloseAllFiles.
constexpr ItemSeparator kJoin = ItemSeparator::Join;
constexpr ItemSeparator kZone = ItemSeparator::NextZone;
constexpr ItemSeparator kEnd = ItemSeparator::EndLine;

void WriteHeading(RunState& run, Session& session) {
  OutputChannel& file = *session.results;
  PrintText(file, DateText(session.clock), kZone);
  PrintText(file, TimeText(session.clock), kZone);
  PrintText(file, "Modelo estadistico del atomo (V 2.1)", kEnd);
  PollConsoleEvents(session);
  PrintText(file, "Z=", kJoin);
  PrintNumber(file, run.Z, kZone);
  PrintText(file, "N=", kJoin);
  PrintNumber(file, run.N, kZone);
  PrintText(file, "x0=", kJoin);
  PrintNumber(file, run.x0, kZone);
  PrintText(file, "Ef=", kJoin);
  PrintNumber(file, run.Ef, kZone);
  PrintText(file, "k=", kJoin);
  PrintNumber(file, run.k, kEnd);
  PollConsoleEvents(session);
  PrintText(file, "", kEnd);
  PollConsoleEvents(session);
  // Spaced to sit over the rows, whose index takes 5 characters and whose values take 11 each: V
  // stands at column 56, inside the last field, columns 50 to 60.
  PrintText(file, "    i      x         FI          r        rho          V", kEnd);
}

void WriteRows(RunState& run, Session& session, FastPath path) {
  OutputChannel& file = *session.results;
  PollConsoleEvents(session);
  // Z / (4 pi k^3), rounded to a single before the loop. Both row paths read this stored value, so
  // it must be set before WriteRowsFast.
  run.rhoFactor = StoreReal32(Div(run.Z, Mul(Mul(Power(run.k, 3.0f), run.pi), 4.0f)));
  PollConsoleEvents(session);
  // The fast path writes what it can; the checked loop goes on from there.
  const CountedLoop loop = BeginLoop(run.i, 1.0f, run.NP);
  // Needs run.i at 1, or it writes nothing. With trouble in the second block of 64, rows 1 to 64
  // are out and run.i comes back as 65, where the loop below resumes.
  if (path == FastPath::kUse) WriteRowsFast(run, session, file);
  for (; LoopContinues(loop, run.i); LoopStep(loop, run.i)) {
    PollConsoleEvents(session);
    run.xCur = StoreReal32(Mul(run.i, run.h));
    PollConsoleEvents(session);
    run.r = StoreReal32(Mul(run.k, run.xCur));
    PollConsoleEvents(session);
    run.rho =
        StoreReal32(Mul(Power(Div(run.FI.Read(run.i), run.x.Read(run.i)), 1.5f), run.rhoFactor));
    PollConsoleEvents(session);
    run.V = StoreReal32(Add(Div(Mul(-static_cast<Ext>(run.Z), run.FI.Read(run.i)), run.r), run.Ef));
    PollConsoleEvents(session);
    const std::array<float, 1> index{run.i};
    PrintFormatted(file, "#####", index, kJoin);
    PollConsoleEvents(session);
    const std::array<float, 5> values{run.xCur, run.FI.Read(run.i), run.r, run.rho, run.V};
    PrintFormatted(file, " ###.##^^^^", values, kEnd);
  }
}

}  // namespace

void WriteResultsFile(RunState& run, Session& session, FastPath path) {
  BeginStep(session, label::kResultsFile);
  run.answer = AskInput(session, question::kWriteFile).text;
  PollConsoleEvents(session);
  // An exact match: "si" counts as a no, and then neither a name is asked for nor a channel
  // opened.
  if (run.answer != "s" && run.answer != "S") return;
  PollConsoleEvents(session);
  run.fileName = AskInput(session, question::kFileName).text;
  PollConsoleEvents(session);
  OpenResultsChannel(session, run.fileName);
  PollConsoleEvents(session);
  WriteHeading(run, session);
  WriteRows(run, session, path);
}

void CloseAllFiles(Session& session) {
  // Taken out of the session first, so that a refused close, reported and
  // followed by the end sequence once more, finds nothing left to close.
  const auto channel = std::move(session.results);
  if (channel != nullptr) channel->Close();
}

}  // namespace tfion
