// What happens around every key wait of the run, whatever the keyboard: a
// redirected standard output is brought up to date when the program is
// about to block (the waits refresh the screen themselves), and a
// termination ends the run by throwing TerminationRequest, which the run
// driver catches to run the normal end sequence (results file written out
// and closed, terminal restored).
#pragma once

#include <functional>

#include "platform/keyboard.h"
#include "platform/signals.h"

namespace tfion {

class KeyWaitFrame : public Keyboard {
 public:
  // inner gives the keys and notices the signals while it waits (it
  // returns kKeyBreak and kKeyTerminate for them). beforeWait runs when no
  // key is known to be waiting, before the wait may block.
  KeyWaitFrame(Keyboard& inner, std::function<void()> beforeWait)
      : inner_(inner), beforeWait_(std::move(beforeWait)) {}

  // The next key, or kKeyBreak; throws TerminationRequest once, and gives
  // kKeyEndOfInput at every wait after it.
  int WaitKey() override;
  bool KeyWaiting() override { return !terminated_ && inner_.KeyWaiting(); }
  void DiscardTypeAhead() override { inner_.DiscardTypeAhead(); }

 private:
  Keyboard& inner_;
  std::function<void()> beforeWait_;
  bool terminated_ = false;
};

}  // namespace tfion
