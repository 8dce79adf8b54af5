// The failure report and the stop. Both are written as plain standard
// output, so a redirected standard output receives them.
#include "console/report_failure.h"

#include <cstdio>

namespace tfion {

void WritePlain(Session& session, std::string_view text) {
  session.standardOutput.Put(text, ScrollScope::kWholeScreen);
}

void EndPlainLine(Session& session) { session.standardOutput.LineEnd(ScrollScope::kWholeScreen); }

std::string FailingPoint(int label, const RunFailure& failure) {
  const auto step = static_cast<unsigned>(label < 0 ? 0 : label % 1000);
  const unsigned offset = (step / 100) << 12 | (step / 10 % 10) << 8 | (step % 10) << 4 |
                          (static_cast<unsigned>(failure.site) & 0xFu);
  char text[16];
  std::snprintf(text, sizeof text, "%04X:%04X", kFailingCodeSegment, offset);
  return text;
}

void ReportFailure(Session& session, const RunFailure& failure) {
  // A write under way needs no undoing: every write names its channel, so
  // the console is already where the report goes, and the question or
  // formatted write that failed was abandoned as the failure unwound it.
  EndPlainLine(session);
  std::string line(FailureText(failure.code));
  // Before the first labelled step the words "No line number in " stand
  // where the label and " of " would.
  line += " in line ";
  line += session.label == 0 ? "No line number in " : std::to_string(session.label) + " of ";
  line += "module KORVAN   at address ";
  line += FailingPoint(session.label, failure);
  WritePlain(session, line);
  EndPlainLine(session);
}

void ReportStop(Session& session) {
  session.keyboard.DiscardTypeAhead();
  WritePlain(session, "*Break*");
}

}  // namespace tfion
