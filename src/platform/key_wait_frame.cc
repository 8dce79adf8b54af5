// The frame around each key wait.
#include "platform/key_wait_frame.h"

#include "platform/signals.h"

namespace tfion {

int KeyWaitFrame::WaitKey() {
  if (terminated_) return kKeyEndOfInput;
  // An ending signal counts before keys that were read ahead with earlier ones.
  if (gTerminationRequested != 0) {
    terminated_ = true;
    throw TerminationRequest{};
  }
  if (beforeWait_ && !inner_.KeyWaiting()) beforeWait_();
  int key = kKeyTerminate;
  if (streamFd_ >= 0) {
    switch (WaitForInput(streamFd_, -1)) {
      case InputWait::kBreak:
        return kKeyBreak;
      case InputWait::kTerminate:
        break;
      case InputWait::kReady:
      case InputWait::kTimeout:
        key = inner_.WaitKey();
        break;
    }
  } else {
    key = inner_.WaitKey();
  }
  if (key == kKeyTerminate) {
    terminated_ = true;
    throw TerminationRequest{};
  }
  return key;
}

}  // namespace tfion
