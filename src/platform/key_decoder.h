// Key decoding: the bytes a terminal sends for one key press turned into a
// PC key identity (key.h). A pure function, so that every sequence can be
// checked in a table; the reader that waits for the rest of a sequence, or
// for none after a lone Esc, is the terminal keyboard.
#pragma once

#include <cstddef>
#include <string_view>

namespace tfion {

struct DecodedKey {
  bool complete;       // false: the bytes begin a longer sequence; wait for more
  int key;             // the key, when complete
  std::size_t length;  // bytes taken, when complete (at least 1)
};

// Decodes the key at the start of bytes (not empty). With moreMayFollow, a
// prefix of a longer sequence gives complete == false; without it (the
// short wait for the rest is over) the bytes so far give their best key: a
// lone ESC is the Esc key, ESC and one more byte an Alt key.
DecodedKey DecodeKey(std::string_view bytes, bool moreMayFollow);

}  // namespace tfion
