// Prompted input: every value the user gives comes through AskInput, which
// writes the prompt, reads and edits one answer line, converts it and asks
// again after a bad answer.
#pragma once

#include <string>
#include <string_view>

#include "state/session.h"

namespace tfion {

enum class AnswerKind { Real32Answer, TextAnswer };

struct InputRequest {
  std::string_view prompt;  // code page 437 bytes, written unchanged
  bool questionMark;        // "? " follows the prompt
  AnswerKind kind;
};

struct Answer {
  float number = 0;  // for Real32Answer
  std::string text;  // for TextAnswer
};

// Returns only with an accepted answer; a stop or the end of a redirected
// standard input ends the run instead.
Answer AskInput(Session& session, const InputRequest& request);

}  // namespace tfion
