// A place to write bytes: standard output when it is redirected. Tests
// collect the bytes in memory.
#pragma once

#include <string_view>

namespace tfion {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes the bytes; a refused write (a full disk) is ignored.
  virtual void Write(std::string_view bytes) = 0;
};

}  // namespace tfion
