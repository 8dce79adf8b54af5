// What happens around every key wait of the run, whatever the keyboard: a
// redirected standard output is brought up to date when the program is
// about to block (the waits refresh the screen themselves), the interrupt and termination signals are
// noticed while it waits, and a termination ends the run by throwing
// TerminationRequest, which the run driver catches to run the normal
// end sequence (results file written out and closed, terminal restored).
#pragma once

#include <functional>

#include "platform/keyboard.h"

namespace tfion {

// SIGTERM or SIGHUP (or a hung-up terminal) seen at a key wait. Thrown out
// of WaitKey through the line editor; only the run driver catches it, and
// ends the program as after label 600.
struct TerminationRequest {};

class KeyWaitFrame : public Keyboard {
 public:
  // inner gives the keys. streamFd is the descriptor of a redirected
  // standard input, waited on here so that signals end the wait; -1 when
  // inner waits by itself (the terminal keyboard). beforeWait runs when no
  // key is waiting, before the wait blocks.
  KeyWaitFrame(Keyboard& inner, int streamFd, std::function<void()> beforeWait)
      : inner_(inner), streamFd_(streamFd), beforeWait_(std::move(beforeWait)) {}

  // The next key, or kKeyBreak; throws TerminationRequest once, and gives
  // kKeyEndOfInput at every wait after it.
  int WaitKey() override;
  bool KeyWaiting() override { return !terminated_ && inner_.KeyWaiting(); }
  void DiscardTypeAhead() override { inner_.DiscardTypeAhead(); }

 private:
  Keyboard& inner_;
  int streamFd_;
  std::function<void()> beforeWait_;
  bool terminated_ = false;
};

}  // namespace tfion
