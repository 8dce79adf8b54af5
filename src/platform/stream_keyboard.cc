// Reading a redirected standard input byte by byte.
#include "platform/stream_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace tfion {

int StreamKeyboard::WaitKey() {
  if (ended_) return kKeyEndOfInput;
  unsigned char byte = 0;
  for (;;) {
    const ssize_t got = read(fd_, &byte, 1);
    if (got == 1) return byte;
    if (got < 0 && errno == EINTR) continue;
    ended_ = true;
    return kKeyEndOfInput;
  }
}

bool StreamKeyboard::KeyWaiting() {
  if (ended_) return false;
  pollfd request{fd_, POLLIN, 0};
  return poll(&request, 1, 0) > 0 && (request.revents & POLLIN) != 0;
}

}  // namespace tfion
