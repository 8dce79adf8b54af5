// A redirected standard input as the keyboard: its bytes arrive one at a
// time, each as the key of its character (CR is Enter, a tab is Tab, and so
// on); at its end every wait gives kKeyEndOfInput.
#pragma once

#include "platform/keyboard.h"

namespace tfion {

class StreamKeyboard : public Keyboard {
 public:
  explicit StreamKeyboard(int fd) : fd_(fd) {}
  int WaitKey() override;
  bool KeyWaiting() override;
  void DiscardTypeAhead() override {}

 private:
  int fd_;
  bool ended_ = false;
};

}  // namespace tfion
