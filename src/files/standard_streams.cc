// The standard streams are file descriptors 0, 1 and 2.
#include "files/standard_streams.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "platform/yielding_write.h"

namespace tfion {

bool IsTerminal(StandardStream stream) { return isatty(static_cast<int>(stream)) == 1; }

int WriteStandard(StandardStream stream, std::string_view bytes) {
  std::size_t written = 0;
  const int error = YieldingWrite(static_cast<int>(stream), bytes, written);
  if (error != 0) return error;
  // A short count without an errno still means missing bytes: 3 of 5 written gives EIO. Empty
  // `bytes` gives 0 here, since 0 < 0 is false.
  return written < bytes.size() ? EIO : 0;
}

}  // namespace tfion
