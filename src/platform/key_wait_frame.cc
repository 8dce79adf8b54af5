// The frame around each key wait.
#include "platform/key_wait_frame.h"

namespace tfion {

int KeyWaitFrame::WaitKey() {
  if (terminated_) return kKeyEndOfInput;
  // An ending signal counts before keys that were read ahead with earlier ones.
  if (gTerminationRequested != 0) {
    terminated_ = true;
    throw TerminationRequest{};
  }
  if (beforeWait_ && !inner_.KeyWaiting()) beforeWait_();
  const int key = inner_.WaitKey();
  if (key == kKeyTerminate) {
    terminated_ = true;
    throw TerminationRequest{};
  }
  return key;
}

}  // namespace tfion
