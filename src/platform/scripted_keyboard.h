// A keyboard whose keys are given in advance, one key at a time or as the
// bytes of answers the way a redirected standard input delivers them; when
// the queue runs dry a source may give the next answer. The quiet session
// answers the dialogue's questions with it, and tests script their keys.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/keyboard.h"

namespace tfion {

// Gives the text of the next answer (without its line end) when a key wait
// finds no key queued.
using AnswerSource = std::function<std::string()>;

class ScriptedKeyboard : public Keyboard {
 public:
  ScriptedKeyboard() = default;
  explicit ScriptedKeyboard(std::deque<int> keys) : keys_(std::move(keys)) {}

  // Queues one key (a byte, or a code above the byte range).
  void Push(int key) { keys_.push_back(key); }
  // Queues the answer's bytes, one key each, then CR LF.
  void Answer(std::string_view answer);
  // Asked for an answer whenever the queue is empty at a key wait; without a
  // source an empty queue is the end of input.
  void SetSource(AnswerSource source) { source_ = std::move(source); }

  // The next queued key; kKeyEndOfInput once none is queued and no source
  // gives one.
  int WaitKey() override;
  // True while a key is queued (the source is not asked).
  bool KeyWaiting() override { return !keys_.empty(); }
  // Drops the queued keys and counts the drop.
  void DiscardTypeAhead() override {
    ++discards;
    keys_.clear();
  }

  int discards = 0;  // how many times the typed-ahead keys were dropped

 private:
  std::deque<int> keys_;
  AnswerSource source_;
};

}  // namespace tfion
