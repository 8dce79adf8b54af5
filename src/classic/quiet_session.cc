// The quiet session's wiring and its answering keyboard.
#include "classic/quiet_session.h"

#include "platform/key.h"

namespace tfion {

void AnswerKeyboard::Queue(std::string_view answer) {
  for (char ch : answer) keys_.push_back(static_cast<unsigned char>(ch));
  keys_.push_back('\r');
  keys_.push_back('\n');
}

int AnswerKeyboard::WaitKey() {
  if (keys_.empty() && source_) Queue(source_());
  if (keys_.empty()) return kKeyEndOfInput;
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

QuietSession::QuietSession()
    : standardOutput_(screen_, &transcript_),
      console_(standardOutput_),
      session{.screen = screen_,
              .standardOutput = standardOutput_,
              .console = console_,
              .keyboard = keyboard,
              .stdinRedirected = true,
              .clock = clock_,
              .files = files_} {}

}  // namespace tfion
