// Prompted input (foundation version): the prompt, an answer read key by key
// until Enter, and a plain number.
#include "console/ask_input.h"

#include <cstdlib>

#include "console/failure_code.h"
#include "solver/number_model.h"
#include "textout/print_line.h"

namespace tfion {

Answer AskInput(Session& session, const InputRequest& request) {
  PrintRaw(session.console, request.prompt);
  if (request.questionMark) PrintRaw(session.console, "? ");
  std::string line;
  for (;;) {
    const int key = session.keyboard.WaitKey();
    if (key == kKeyEndOfInput) throw RunFailure{kInputPastEndOfFile};
    if (key == 13) break;
    if (key >= 32 && key <= 255) line.push_back(static_cast<char>(key));
  }
  PrintRaw(session.console, line);
  EndOutputLine(session.console);
  Answer answer;
  if (request.kind == AnswerKind::TextAnswer) {
    answer.text = line;
  } else {
    answer.number = StoreReal32(std::strtold(line.c_str(), nullptr));
  }
  return answer;
}

}  // namespace tfion
