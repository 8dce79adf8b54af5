// Standard output: the screen at the cursor, or the bytes of a redirected
// standard output. Which one is decided once at start; the console channel,
// the CONS: device and the plain writes at the end of a run all ask this one
// object and write through it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/byte_sink.h"
#include "platform/screen.h"

namespace tfion {

class StandardOutput {
 public:
  // redirected is standard output when it is not the screen, else null.
  StandardOutput(Screen& screen, ByteSink* redirected) : screen_(screen), bytes_(redirected) {}

  // True when standard output is not the screen: what is written goes out
  // as bytes, with CR LF line ends and no wrapping.
  bool Redirected() const { return bytes_ != nullptr; }
  // The screen, also when standard output is redirected (the echo of typed
  // answers and the end of the program still use it).
  Screen& screen() const { return screen_; }

  // One character: a byte of the redirected output, or a character at the
  // screen's cursor that scrolls the given part of the screen.
  void Put(std::uint8_t ch, ScrollScope scope = ScrollScope::kTextArea);
  // The characters in order, as Put on each would; one write when redirected.
  void Put(std::string_view text, ScrollScope scope = ScrollScope::kTextArea);
  // CR LF when redirected, else the screen's line end.
  void LineEnd(ScrollScope scope = ScrollScope::kTextArea);

 private:
  Screen& screen_;
  ByteSink* bytes_;
};

}  // namespace tfion
