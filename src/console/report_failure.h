// Run-time failures as the console shows them: the one-line failure report
// and the "*Break*" stop, written as plain standard output.
#pragma once

#include <string>
#include <string_view>

#include "core/failure_code.h"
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

// Plain standard output, as the failure report and the end of the program
// write it: the redirected bytes, or text on the screen that scrolls the
// whole screen, the legend row included.
void WritePlain(Session& session, std::string_view text);
void EndPlainLine(Session& session);

}  // namespace tfion
