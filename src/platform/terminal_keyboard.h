// The keyboard of a terminal in raw mode: bytes read from the terminal and
// decoded into PC keys, a lone Esc told from the start of a sequence by a
// short wait, and the interrupt and termination signals noticed while it
// waits.
#pragma once

#include <string>

#include "platform/keyboard.h"

namespace tfion {

// How long the rest of a sequence may take after its first byte; after a
// lone Esc nothing follows within it.
inline constexpr int kEscapeWaitMs = 30;

class TerminalKeyboard : public Keyboard {
 public:
  explicit TerminalKeyboard(int fd) : fd_(fd) {}
  // The next key; kKeyBreak when the interrupt signal arrived (its flag is
  // taken), kKeyTerminate after SIGTERM or SIGHUP or when the terminal hung up.
  int WaitKey() override;
  // True when bytes are buffered or the terminal has some queued.
  bool KeyWaiting() override;
  // Reads and drops everything queued.
  void DiscardTypeAhead() override;

 private:
  // Appends what can be read now; false when the terminal is gone.
  bool ReadMore();

  int fd_;
  std::string pending_;  // bytes read but not yet decoded
};

}  // namespace tfion
