// Standard output collected in memory, for exact-byte checks of what a
// redirected standard output receives.
#pragma once

#include <string>
#include <string_view>

#include "platform/byte_sink.h"

namespace tfion {

class StringSink : public ByteSink {
 public:
  void Write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

}  // namespace tfion
