// Bytes kept in memory: a redirected standard output collected whole, as the
// quiet session keeps the dialogue's transcript and tests check exact bytes.
#pragma once

#include <string>
#include <string_view>

#include "platform/byte_sink.h"

namespace tfion {

class StringSink : public ByteSink {
 public:
  // Appends the bytes; never refuses.
  void Write(std::string_view bytes) override { text.append(bytes); }
  std::string text;  // everything written so far
};

}  // namespace tfion
