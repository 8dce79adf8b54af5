// A keyboard for the line-editor tests: keys typed one at a time (none
// waiting behind the one read), or in bursts that are already waiting, with
// a note of the screen's cursor state at every wait.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace tfion::testing {

class TimedKeyboard : public Keyboard {
 public:
  explicit TimedKeyboard(const Screen& screen) : screen_(screen) {}

  // A key typed after the editor has caught up: nothing waits behind it.
  void Press(int key) { keys_.push_back({key, false}); }
  void Press(std::string_view text) {
    for (char ch : text) Press(static_cast<unsigned char>(ch));
  }
  // Keys typed faster than the editor reads them: each one after the first
  // is already waiting when the one before it is read.
  void Burst(std::string_view text) {
    bool first = true;
    for (char ch : text) {
      keys_.push_back({static_cast<unsigned char>(ch), !first});
      first = false;
    }
  }

  int WaitKey() override {
    waits.push_back({screen_.CursorVisible(), screen_.Shape()});
    if (keys_.empty()) return kKeyEndOfInput;
    const int key = keys_.front().key;
    keys_.pop_front();
    return key;
  }
  bool KeyWaiting() override { return !keys_.empty() && keys_.front().waiting; }
  void DiscardTypeAhead() override { keys_.clear(); }

  struct Wait {
    bool cursorVisible;
    CursorShape shape;
  };
  std::vector<Wait> waits;  // the cursor as each WaitKey call found it

 private:
  struct TimedKey {
    int key;
    bool waiting;
  };
  const Screen& screen_;
  std::deque<TimedKey> keys_;
};

}  // namespace tfion::testing
