// A keyboard whose keys are given in advance, for tests of questions and of
// the end of a run; after the last key comes the end of input. Counts the
// drops of typed-ahead keys.
#pragma once

#include <deque>
#include <utility>

#include "platform/keyboard.h"

namespace tfion {

class ScriptedKeyboard : public Keyboard {
 public:
  ScriptedKeyboard() = default;
  explicit ScriptedKeyboard(std::deque<int> keys) : keys_(std::move(keys)) {}
  void Push(int key) { keys_.push_back(key); }
  int WaitKey() override {
    if (keys_.empty()) return kKeyEndOfInput;
    const int key = keys_.front();
    keys_.pop_front();
    return key;
  }
  bool KeyWaiting() override { return !keys_.empty(); }
  void DiscardTypeAhead() override {
    ++discards;
    keys_.clear();
  }
  int discards = 0;

 private:
  std::deque<int> keys_;
};

}  // namespace tfion
