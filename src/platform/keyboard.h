// The keyboard as the program needs it: wait for one key, tell whether a key
// is waiting, and drop what was typed ahead. The real keyboard reads the
// terminal in raw mode; a redirected standard input delivers its bytes one
// at a time as keys; tests script the keys.
#pragma once

#include "platform/key.h"

namespace tfion {

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Blocks until a key arrives; kKeyEndOfInput when no key can come any more,
  // kKeyBreak when the interrupt signal arrived while waiting.
  virtual int WaitKey() = 0;
  // True when a key can be had without waiting.
  virtual bool KeyWaiting() = 0;
  // Drops every key typed ahead.
  virtual void DiscardTypeAhead() = 0;
};

}  // namespace tfion
