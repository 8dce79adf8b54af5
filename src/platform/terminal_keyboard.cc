// Reading keys from the terminal: the reader around the pure decoder.
#include "platform/terminal_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/key_decoder.h"
#include "platform/signals.h"

namespace tfion {

// Gathers terminal bytes in pending_ and gives one decoded key per wait. WaitKey decodes what is
// pending before it waits, and ReadMore appends bytes when the buffer is empty or holds an
// unfinished sequence. KeyWaiting and DiscardTypeAhead look at both buffer and terminal, since
// poll no longer reports bytes already read.
int TerminalKeyboard::WaitKey() {
  for (;;) {
    InputWait wait;
    if (!pending_.empty()) {
      const DecodedKey decoded = DecodeKey(pending_, true);
      if (decoded.complete) {
        pending_.erase(0, decoded.length);
        return decoded.key;
      }
      wait = WaitForInput(fd_, kEscapeWaitMs);
      // Silence settles an unfinished sequence, so a lone ESC becomes the Esc key; bytes beyond
      // last.length stay for the next call.
      if (wait == InputWait::kTimeout) {
        const DecodedKey last = DecodeKey(pending_, false);
        pending_.erase(0, last.length);
        return last.key;
      }
    } else {
      wait = WaitForInput(fd_, -1);
    }
    switch (wait) {
      case InputWait::kReady:
        if (!ReadMore()) return kKeyTerminate;
        break;
      case InputWait::kBreak:
        // pending_ is kept, so a half-received sequence continues at the next wait.
        return kKeyBreak;
      case InputWait::kTerminate:
        return kKeyTerminate;
      case InputWait::kTimeout:
        break;
    }
  }
}

bool TerminalKeyboard::ReadMore() {
  char bytes[256];
  for (;;) {
    const ssize_t got = read(fd_, bytes, sizeof bytes);
    if (got > 0) {
      pending_.append(bytes, static_cast<std::size_t>(got));
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    // Nothing was there to read after all; true sends WaitKey back to waiting instead of ending
    // the run.
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    return false;  // end of file or an I/O error: the terminal hung up
  }
}

bool TerminalKeyboard::KeyWaiting() {
  if (!pending_.empty()) return true;
  pollfd request{fd_, POLLIN, 0};
  // A hangup alone also makes poll return 1, so POLLIN is tested separately.
  return poll(&request, 1, 0) > 0 && (request.revents & POLLIN) != 0;
}

void TerminalKeyboard::DiscardTypeAhead() {
  pending_.clear();
  char bytes[256];
  for (;;) {
    pollfd request{fd_, POLLIN, 0};
    if (poll(&request, 1, 0) <= 0 || (request.revents & POLLIN) == 0) return;
    if (read(fd_, bytes, sizeof bytes) <= 0) return;
  }
}

}  // namespace tfion
