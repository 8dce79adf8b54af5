// The failure report and the end sequence (foundation version).
#include "console/report_failure.h"

#include <string>

#include "textout/print_line.h"

namespace tfion {

void ReportFailure(Session& session, const RunFailure& failure) {
  OutputChannel& console = session.console;
  EndOutputLine(console);
  std::string line(FailureText(failure.code));
  line += " in line " + std::to_string(session.label) + " of module KORVAN   at address 0000:0000";
  PrintRaw(console, line);
  EndOutputLine(console);
}

void ReportStop(Session& session) { PrintRaw(session.console, "*Break*"); }

void EndProgram(Session& /*session*/, bool /*failed*/) {}

}  // namespace tfion
