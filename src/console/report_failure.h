// Run-time failures and the end of the program: the one-line failure report,
// the "*Break*" stop, the start-up failures, and the end sequence that closes
// the files, waits for a key after a failure at the terminal and leaves the
// screen as the program found it.
#pragma once

#include <string>
#include <string_view>

#include "core/failure_code.h"
#include "platform/byte_sink.h"
#include "state/session.h"

namespace tfion {

// The first number of every failing point: it stands for the program's code.
inline constexpr unsigned kFailingCodeSegment = 0x2103;

// The failing point "XXXX:YYYY": the code's number, then the label's decimal
// digits followed by the failing operation's site as one hexadecimal digit.
std::string FailingPoint(int label, const RunFailure& failure);

// Writes the report of a run-time error failing at the session's label on
// standard output, beginning on the line below the cursor.
void ReportFailure(Session& session, const RunFailure& failure);

// The stop: drops the keys typed ahead and writes "*Break*" at the cursor.
void ReportStop(Session& session);

// The end sequence after a normal end, a failure or a stop: the files are
// closed (a failure there is reported and the sequence runs again as after a
// failure), after a failure or stop with the keyboard and the screen as
// standard input and output a key is awaited, and the screen is left in its
// end state.
void EndProgram(Session& session, bool failed);

// A failure before the run could begin ("Out of memory"): a line end and the
// text, with no line end after it.
inline constexpr std::string_view kStartupOutOfMemory = "Out of memory";
void ReportStartupFailure(ByteSink& standardOutput, std::string_view text);

}  // namespace tfion
