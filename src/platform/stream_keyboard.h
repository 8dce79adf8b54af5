// A redirected standard input as the keyboard: its bytes arrive one at a
// time, each as the key of its character (CR is Enter, a tab is Tab, and so
// on); at its end every wait gives kKeyEndOfInput. Nothing is read ahead of
// the byte asked for, so a standard input shared with the next program
// loses nothing that belongs to it. Each character costs one system call.
#pragma once

#include "platform/keyboard.h"

namespace tfion {

class StreamKeyboard : public Keyboard {
 public:
  // Tells once whether fd is a regular file (or a block device), whose
  // reads never wait.
  explicit StreamKeyboard(int fd);
  // The next byte; kKeyBreak for a pending interrupt signal (taken),
  // kKeyTerminate after an ending signal. A signal that arrives with the
  // end of input counts before it. A regular file is read plainly; a pipe,
  // FIFO or device with the guarded read, so that a signal ends the wait.
  int WaitKey() override;
  // True for a regular file, where a byte (or the end) can always be had
  // at once. A pipe, FIFO or device is not asked, since that would cost a
  // second system call per character: its next byte may have to be waited
  // for, so it reports false.
  bool KeyWaiting() override { return !ended_ && neverBlocks_; }
  void DiscardTypeAhead() override {}
  bool NeverBlocks() const { return neverBlocks_; }

 private:
  int fd_;
  bool neverBlocks_;
  bool ended_ = false;
};

}  // namespace tfion
