// The scripted keyboard's answers and its one key wait.
#include "platform/scripted_keyboard.h"

#include "platform/key.h"

namespace tfion {

void ScriptedKeyboard::Answer(std::string_view answer) {
  for (char ch : answer) keys_.push_back(static_cast<unsigned char>(ch));
  keys_.push_back('\r');
  keys_.push_back('\n');
}

int ScriptedKeyboard::WaitKey() {
  if (keys_.empty() && source_) Answer(source_());
  if (keys_.empty()) return kKeyEndOfInput;
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace tfion
