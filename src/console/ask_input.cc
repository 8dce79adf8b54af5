// Prompted input: the prompt at the cursor, the answer line from the line
// editor, the line end, the conversion, and "Redo from start" with the same
// question again after a bad answer, as often as needed.
#include "console/ask_input.h"

#include <string_view>

#include "console/answer_scan.h"
#include "console/line_editor.h"
#include "textout/print_line.h"

namespace tfion {
namespace {

// Ends the answer's line. On the screen the line end counts from the row
// where Enter was pressed. A redirected standard output receives the whole
// answer now, and the screen (where it was echoed) a line end of its own.
void EndAnswerLine(Session& session, std::string_view line) {
  if (!session.standardOutput.Redirected()) {
    EndOutputLine(session.console);
    return;
  }
  PrintRaw(session.console, line);
  EndOutputLine(session.console);
  if (!session.stdinRedirected) session.screen.LineEnd();
}

bool OnlyBlanksFrom(std::string_view line, std::size_t at) {
  for (; at < line.size(); ++at) {
    if (!IsAnswerBlank(line[at])) return false;
  }
  return true;
}

}  // namespace

Answer AskInput(Session& session, const InputRequest& request) {
  OutputChannel& console = session.console;
  for (;;) {
    PrintRaw(console, request.prompt);
    if (request.questionMark) PrintRaw(console, "? ");
    const std::string line = ReadAnswerLine(session);
    EndAnswerLine(session, line);
    // The work the answer starts may take long: the terminal shows the line
    // end and the hidden cursor now, not at the next question.
    session.screen.Refresh();

    Answer answer;
    std::size_t end = 0;
    std::string_view failure;
    if (request.kind == AnswerKind::Real32Answer) {
      const NumberScan scan = ScanNumber(line);
      answer.number = scan.value;
      end = scan.end;
      failure = scan.failure;
    } else {
      TextScan scan = ScanText(line);
      answer.text = std::move(scan.text);
      end = scan.end;
    }
    if (failure.empty() && OnlyBlanksFrom(line, end)) return answer;

    if (!failure.empty()) {
      EndOutputLine(console);
      PrintRaw(console, failure);
    }
    EndOutputLine(console);
    PrintRaw(console, "Redo from start");
    EndOutputLine(console);
  }
}

}  // namespace tfion
